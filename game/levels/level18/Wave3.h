#pragma once
#include <vector>

#include "game/waves/WaveMap.h"

namespace Map2::Level18 {

// The dinosaur flies on over the scrolling sky with the aircraft behind it. Pass: a small bird
// slips away and the aircraft flies off; the level is won. Fail: an eagle scatters a flock and the
// laser brings it down.
class Wave3 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  // Sends every flock bird towards a random point to the left, made a target object under the
  // level so that it goes with the level.
  void MoveBirds();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(dino, bird, eagle, airplane, laser, background, flagDinoPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopDinoFly, flagStopCameraMove, flagStopAirplaneFly, flagStopAirplaneFlyOut);
  Objects birds{this, "birds"};
};

}  // namespace Map2::Level18
