#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level14 {

// The boy meets a carnivorous plant. Pass: a rabbit runs to the plant and is swallowed, eats its
// way out, the plant dies, the rabbit drops and the boy runs on to the tree of wave 3. Fail: the
// plant eats a wolf.
class Wave2 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  eng::Task PassSequence() override;
  eng::Task Swallowed();
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, wolf, rabit, carnivorous, flagBoyPosition, flagCameraPosition, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraMove, flagStopRabitRun, flagRabitInCarnivorousPosition, flagStopBoyRunNextWave);
  ENG_OBJECTS(flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level14
