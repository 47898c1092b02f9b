#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level11 {

// The boy is hungry under a tall tree. Pass: a giraffe eats from it and the boy runs off happily;
// the level is won. Fail: a monkey jumps for the apple and eats it, a native blocks the way,
// throws a stone at it and chases it off.
class Wave3 : public WaveMap {
 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task Hungry();
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, giraffe, monkey, apple, aboriginal, messageBoy, stone, flagBoyPosition);
  ENG_OBJECTS(flagCameraPosition, flagStopBoyRun, flagStopCameraMove, flagStopBoyRunOut);
  ENG_OBJECTS(flagStopMonkeyEatApple, flagStopMoveStone);
};

}  // namespace Map2::Level11
