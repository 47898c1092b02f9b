#pragma once
#include "game/levels/level13/DarkWave.h"

namespace Map2::Level13 {

// Water blocks the way. Pass: a bird flies up and over to the far side, the boy looks about, runs
// on and the scene goes dark; he thinks, and the wave-3 cards show. Fail: a kangaroo jumps, falls
// and drops into the water.
class Wave2 : public DarkWave {
 protected:
  // The introduction, when the level is entered at this wave; the boy stays where he stands.
  void Start() override;

 private:
  eng::Task PassSequence() override;
  eng::Task BirdAtTop();
  eng::Task Landing();
  eng::Task InTheDark();
  eng::Task FailSequence() override;
  eng::Task KangarooFell();

  ENG_OBJECTS(boy, bird, kangaroo, wood, dark, messageBoy, flagCameraPosition, flagStopWoodDrift);
  ENG_OBJECTS(flagStopBirdFlyUp, flagStopBirdFlyDown, flagStopCameraMoveWithBird, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraMoveNextWave, flagStopKangarooJump, flagDownKangaroo);
};

}  // namespace Map2::Level13
