#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level13 {

// The boy stands on the river bank; the cards are up from the start (no ShowOption here). Pass: a
// snake swims across, the boy sits on a plank, the camera jumps on, his way is blocked and a second
// plank drifts up (the wave-2 cards). Fail: a fish leaps and a crocodile bites it.
class Wave1 : public WaveMap {
 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  eng::Task PassSequence() override;
  eng::Task SnakeAcross();
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, snake, fish, corcodie, wood, wood2, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopSnakeSwim, flagStopCameraMoveWithSnake, flagCameraPositionNextWave, flagStopWoodDrift);
  ENG_OBJECTS(flagStopFishJump);
};

}  // namespace Map2::Level13
