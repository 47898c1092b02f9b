#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level17 {

// The aircraft hovers over the boy. Pass: a dinosaur lashes out, the aircraft tilts away and the
// boy runs on to wave 3. Fail: an elephant is shocked and dies.
class Wave2 : public WaveMap {
 protected:
  void Start() override;

 private:
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, dino, elephant, airplane, electric, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagAirplanePosition, flagStopBoyRun, flagStopCameraMove, flagStopAirplaneOut);
  ENG_OBJECTS(flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level17
