#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level17 {

// Two rockets wait for the boy. Pass: a pangolin takes both blasts and walks out, and the level
// is won. Fail: a dinosaur is hit by a rocket and dies.
class Wave3 : public WaveMap {
 protected:
  void Start() override;

 private:
  eng::Task Introduction();
  eng::Task DinoHit();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, pangolin, dino, airplane, rocket1, rocket2, explosion1, explosion2, explosion3);
  ENG_OBJECTS(flagBoyPosition, flagCameraPosition, flagAirplanePosition, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopRocket1Fly, flagStopRocket2Fly, flagStopRocket3Fly, flagStopPangolinOut);
};

}  // namespace Map2::Level17
