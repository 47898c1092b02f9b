#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level12 {

// The boy is stuck in the mud. Pass: a dinosaur stamps through it with the camera shaking, and the
// boy runs on to the cliff, screams and falls (wave 3). Fail: a kangaroo jumps, dies and sinks.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task StuckInMud();
  eng::Task PassSequence();
  eng::Task DinoThrough();
  void BoyFell();
  eng::Task FailSequence();
  void ShowBoy();
  void ShowDino();
  void ShowKangaroo();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> dino;
  eng::Ref<eng::Object> kangaroo;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopDinoWalk;
  eng::Ref<eng::Object> flagStopCameraMoveWithDino;
  eng::Ref<eng::Object> flagStopBoyRunOut;
  eng::Ref<eng::Object> flagCameraPositionNextWave;
  eng::Ref<eng::Object> flagStopKangarooMove;
};

}  // namespace Map2::Level12
