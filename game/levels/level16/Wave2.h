#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level16 {

// Stones fall. Pass: a mole digs through two holes and turns back into the boy further on, who
// runs on to wave 3 and screams. Fail: a cheetah jumps and dies while a fourth stone falls.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  void StonesFall();
  void ShowBoy();
  void ShowMole();
  void ShowCheetah();
  void MoleOut();
  void MoleIn();
  void BoyAtWaveThree();

  void PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> mole;
  eng::Ref<eng::Object> cheetah;
  eng::Ref<eng::Object> stone1;
  eng::Ref<eng::Object> stone2;
  eng::Ref<eng::Object> stone3;
  eng::Ref<eng::Object> stone4;
  eng::Ref<eng::Object> pit;
  eng::Ref<eng::Object> pit2;
  eng::Ref<eng::Object> earthMole;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopMoleOut;
  eng::Ref<eng::Object> flagStopMoleOut2;
  eng::Ref<eng::Object> flagStopMoleIn2;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level16
