#pragma once
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level9 {

// Three guards stand before the boy. Pass: as a mantis he kicks them down one by one and runs on
// to the laser gate of wave 3. Fail: as a cheetah he is struck by a guard's electricity.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave (after a continue).
  void Start() override;

 private:
  void ShowBubble();
  void ShowBoy();
  void ShowMantis();
  void ShowCheetah();
  void GuardsStand();
  // One of the mantis's kicks: its animation and the kick sound.
  void Kick(std::string_view hit);
  // The guards are down: the boy runs on to the gate.
  void RunToNextWave();
  eng::Task CameraAtNextWave();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> security;
  eng::Ref<eng::Object> security1;
  eng::Ref<eng::Object> security2;
  eng::Ref<eng::Object> security3;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> mantis;
  eng::Ref<eng::Object> cheetah;
  eng::Ref<eng::Object> electric;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopSecurityRun;
  eng::Ref<eng::Object> flagStopMantisFly;
  eng::Ref<eng::Object> flagStopMantisHit;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level9
