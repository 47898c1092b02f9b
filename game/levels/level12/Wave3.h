#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level12 {

// The boy has fallen at the cliff edge with a scream. Pass: a flying squirrel glides down to the
// valley and turns back into the boy there; the level is won. Fail: a bird is flung up and falls.
class Wave3 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  void OnPass() override;
  void BoyFell();
  void SquiltelLanded();
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, squiltel, bird, flagBoyPosition, flagCameraPosition, flagStopBoyRun, flagStopSquiltelFly);
  ENG_OBJECTS(flagStopCameraMoveWithSquiltel);
};

}  // namespace Map2::Level12
