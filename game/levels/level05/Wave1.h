#pragma once
#include <functional>
#include <vector>

#include "game/waves/WaveMap.h"

namespace Map2::Level5 {

// The only wave of Level 5. The camera pans while the boy runs in and stops in fear and three
// guards run up; the cards show when the camera arrives. Pass: the dinosaur stamps, the ground
// shakes, the guards flee and the boy runs off. Fail: a guard strikes the tiger with electricity.
// Every start, a replay after a game over included, plays the whole opening.
//
// Moves are WaveMap::Move routines stepping twice the frame's duration; the sequences are
// detached tasks.
class Wave1 : public WaveMap {
 protected:
  // Places the boy and the camera and starts the pan and the boy's run.
  void Start() override;

 private:
  // The three guards, in field order.
  std::vector<eng::Object*> Guards() const;

  eng::Task BoyStopped();
  void GuardsArrived();
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, dino, tiger, security, security1, security2, security3, electric, flagCameraPosition);
  ENG_OBJECTS(flagBoyPosition, flagStopCameraMove, flagStopBoyRun, flagStopSecurityRun, flagStopBoyRunOut);
  ENG_OBJECTS(flagStopSecurityRunOut);
};

}  // namespace Map2::Level5
