#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level18 {

// The aircraft flies in at the boy. Pass: a flying dinosaur flies off, the sky starts scrolling
// and the aircraft turns and follows. Fail: a monkey jumps into the beams and falls.
class Wave2 : public WaveMap {
 protected:
  void Start() override;

 private:
  eng::Task DinoArrived();

  void OnPass() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, dino, monkey, airplane, laser1, laser2, background, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopAirplaneFly, flagStopDinoFlyNextWave, flagStopCameraMoveNextWave);
  ENG_OBJECTS(flagStopAirplaneFlyNextWave, flagStopMonkeyJump);
};

}  // namespace Map2::Level18
