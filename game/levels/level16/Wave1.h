#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level16 {

// The mountain rumbles and shakes, a stone stands in the way and the boy stands afraid. Pass: a
// hippo breaks the stone, the boy runs on, the shaking stops and three stones start to fall as he
// arrives at wave 2. Fail: a cow butts and goes crazy; the shaking goes on.
class Wave1 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  eng::Task BoyStopped();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, hippo, cow, stone, stoneBreak, collider1, stone1, stone2, stone3, flagBoyPosition);
  ENG_OBJECTS(flagCameraPosition, flagStopBoyRun, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level16
