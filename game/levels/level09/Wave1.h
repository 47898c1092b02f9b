#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level9 {

// A door falls away, the boy crawls forward and falls into the water among three shark machines.
// Pass: as a whale he sends the machines away, and the guards of wave 2 run up. Fail: as a shark
// he is torn apart by the machines.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  void Introduction();
  void ShowBubble();
  void ShowBoy();
  void ShowWhale();
  void ShowShark();
  // The camera has reached wave 2: the boy stands before the guards as they run up.
  void OnNextWave();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> whale;
  eng::Ref<eng::Object> shark;
  eng::Ref<eng::Object> door;
  eng::Ref<eng::Object> sharkMachine;
  eng::Ref<eng::Object> sharkMachine1;
  eng::Ref<eng::Object> sharkMachine2;
  eng::Ref<eng::Object> sharkMachine3;
  eng::Ref<eng::Object> security;
  eng::Ref<eng::Object> security1;
  eng::Ref<eng::Object> security2;
  eng::Ref<eng::Object> security3;
  eng::Ref<eng::Object> sharkDie;
  eng::Ref<eng::Object> water;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyCrawl;
  eng::Ref<eng::Object> flagStopBoyFall;
  eng::Ref<eng::Object> flagStopSharkMachineMove;
  eng::Ref<eng::Object> flagStopSharkMachineMoveOut;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagBoyPositionNextWave;
  eng::Ref<eng::Object> flagStopSecurityRun;
};

}  // namespace Map2::Level9
