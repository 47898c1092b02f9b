#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level12 {

// The boy is stuck in the mud. Pass: a dinosaur stamps through it with the camera shaking, and the
// boy runs on to the cliff, screams and falls (wave 3). Fail: a kangaroo jumps, dies and sinks.
class Wave2 : public WaveMap {
 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task StuckInMud();
  eng::Task PassSequence() override;
  eng::Task DinoThrough();
  void BoyFell();
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, dino, kangaroo, flagBoyPosition, flagCameraPosition, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopDinoWalk, flagStopCameraMoveWithDino, flagStopBoyRunOut, flagCameraPositionNextWave);
  ENG_OBJECTS(flagStopKangarooMove);
};

}  // namespace Map2::Level12
