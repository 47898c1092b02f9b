#pragma once
#include "game/levels/level19/GateWave.h"

namespace Map2::Level19 {

// The robot walks out of the gate at the boy. Pass: a mouse jumps into it, the robot shorts out
// and the boy runs off; the level is won. Fail: a rhino charges and the robot nets it.
class Wave3 : public GateWave {
 protected:
  void Start() override;

 private:
  eng::Task MouseLanded();
  eng::Task NetLanded();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, mouse, rhino, net, flagBoyPosition, flagCameraPosition, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraMove, flagStopMouseJump, flagStopNetMove, flagStopBoyRunOut);
};

}  // namespace Map2::Level19
