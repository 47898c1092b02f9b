#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level20 {

// The boy runs in and stands afraid before two lasers. Pass: as a monkey he jumps away while the
// lasers fire, and the guards of wave 2 run up. Fail: as a pangolin he runs at the lasers and dies.
class Wave1 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  // The monkey has landed: the scene moves on to the guards.
  eng::Task OnNextWave();
  eng::Task PangolinHit();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, monkey, pangolin, laser1, laser2, security, security1, security2, smoke, flagBoyPosition);
  ENG_OBJECTS(flagCameraPosition, flagStopBoyRun, flagStopCameraMove, flagStopMonkeyJump);
  ENG_OBJECTS(flagStopPangolinMove, flagBoyPositionNextWave, flagCameraPositionNextWave);
  ENG_OBJECTS(flagStopCameraMoveNextWave, flagStopSecurityRunNextWave);
};

}  // namespace Map2::Level20
