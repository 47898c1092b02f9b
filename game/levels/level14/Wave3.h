#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level14 {

// The boy stands before a tree. Pass: he becomes an elephant at the tree, then runs off as the boy
// and the level is won. Fail: he becomes a rabbit at the tree.
class Wave3 : public WaveMap {
 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, rabit, elephant, flagBoyPosition, flagCameraPosition, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopBoyRunOut);
};

}  // namespace Map2::Level14
