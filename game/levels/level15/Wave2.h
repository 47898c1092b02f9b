#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level15 {

// The boy runs in and stops. Pass: a rabbit hops away with the camera following; the boy takes its
// place and runs on to wave 3, where a dragon is heard. Fail: a dolphin swims off and dies.
class Wave2 : public WaveMap {
 protected:
  eng::Task Introduction() override;
  // The rabbit's hop while isRabitJump is set.
  void Tick(float dt) override;

 private:
  eng::Task IntoWaveThree();

  void OnPass() override;
  eng::Task FailSequence() override;
  eng::Task DolphinDies();

  ENG_OBJECTS(boy, rabit, dolphin, tree, dragon, flagBoyPosition, flagCameraPosition, flagStopBoyRun);
  ENG_OBJECTS(flagStopDolphinSwim, flagStopCameraMoveDolphin, flagStopRabitJumpOut);
  ENG_OBJECTS(flagStopCameraMoveWithRabit, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
  eng::Field<bool> isRabitJump{this, "isRabitJump", false};
};

}  // namespace Map2::Level15
