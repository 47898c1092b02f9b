#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level15 {

// A dragon is heard and the boy stands afraid. Pass: a skunk deflates and leaves a cloud, the
// dragon turns and walks away and the boy runs out of the scene. Fail: the dragon's fire kills a
// dinosaur.
class Wave3 : public WaveMap {
 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task BoyRunsOut();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, skunk, dino, dragon, smokeSkunk, fireDragon, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopBoyRun, flagStopBoyRunOut, flagStopDragonRunOut);
};

}  // namespace Map2::Level15
