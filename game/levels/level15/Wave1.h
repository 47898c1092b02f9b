#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level15 {

// After a scream the boy stands afraid. Pass: he becomes a deer and the top of a tree breaks off
// and falls; he turns back and runs on to wave 2. Fail: he becomes a turtle, which dies.
class Wave1 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  void DropTreeTop();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, deer, turtle, treeTop, pointCollider, flagBoyPosition, flagCameraPosition, flagStopBoyRun);
  ENG_OBJECTS(flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level15
