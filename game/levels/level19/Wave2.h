#pragma once
#include "game/levels/level19/GateWave.h"

namespace Map2::Level19 {

// Two guards stand at their posts. Pass: a locust flies past them and the boy runs on to the gate,
// which opens for the robot. Fail: a tiger attacks and the guards shock it to death.
class Wave2 : public GateWave {
 protected:
  void Start() override;

 private:
  eng::Task LocustArrived();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, locust, tiger, security1, security2, electric, flagCameraPosition, flagStopCameraMove);
  ENG_OBJECTS(flagStopSecurity1Run, flagStopSecurity2Run, flagStopLocustMove, flagStopBoyRunNextWave);
  ENG_OBJECTS(flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level19
