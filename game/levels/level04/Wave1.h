#pragma once
#include <functional>

#include "game/waves/WaveMap.h"

namespace Map2::Level4 {

// The only wave of Level 4. The door slides open, the boy jumps out and runs up to a robot while
// the camera pans along; the cards show when the camera arrives. Pass: the mosquito flies off and
// the robot idles. Fail: the robot walks up and strikes the mouse, which falls dead. Every start,
// a replay after a game over included, plays the whole opening.
//
// Moves are WaveMap::Move routines; the sequences are detached tasks.
class Wave1 : public WaveMap {
 protected:
  // Places the boy and the camera and slides the door open.
  void Start() override;

 private:
  eng::Task DoorOpened();
  eng::Task BoyLanded();
  void BoyStopped();
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;
  eng::Task RobotArrived();
  eng::Task MouseFell();

  eng::Field<float> speedBoyJump{this, "speedBoyJump", 1};
  eng::Field<float> speedBoyRun{this, "speedBoyRun", 2};
  eng::Field<float> speedRobotWalk{this, "speedRobotWalk", 1.5f};
  ENG_OBJECTS(boy, mouse, mosquito, robot, door, flagBoyPosition, flagCameraPosition, flagStopDoorMove);
  ENG_OBJECTS(flagStopBoyJump, flagStopCameraMove, flagStopBoyRun, flagStopMosquitoFly, flagStopRobotWalk);
  ENG_OBJECTS(flagStopMouseDie);
};

}  // namespace Map2::Level4
