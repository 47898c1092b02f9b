#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level11 {

// The way ahead is a windy pass. Pass: a snake slithers to the stone and on past it in the wind,
// and the boy runs on and is hungry (wave 3). Fail: an eagle flies up and the wind carries it off.
class Wave2 : public WaveMap {
 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;
  eng::Task SnakeAtStone();
  void SnakePassed();
  eng::Task Hungry();
  eng::Task EagleCaught();

  ENG_OBJECTS(boy, snake, eagle, wind, messageBoy, flagBoyPosition, flagCameraPosition, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraveMoveWithBoy, flagStopSnakeMoveToStone, flagStopSnakeMoveToEnd);
  ENG_OBJECTS(flagStopCameraMoveWithSnake, flagStopEagleFly, flagStopEgleFlyWithWind);
  ENG_OBJECTS(flagStopCameraMoveWithEagle, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level11
