#pragma once
#include "game/const/Mouse.h"
#include "game/const/Robot.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level4 {

// The only wave of Level 4. The door slides open, the boy jumps out and runs up to a robot while
// the camera pans along; the cards show when the camera arrives. Pass: the mosquito flies off and
// the robot idles. Fail: the robot walks up and strikes the mouse, which falls dead. Every start,
// a replay after a game over included, plays the whole opening.
//
// Moves are WaveMap::Move routines; the sequences are detached tasks.
class Wave1 : public BoyWave {
  // Places the boy and the camera and slides the door open.
  void Start() override {
    PlaceBoyAndCamera();
    MoveTo(*door, *flagStopDoorMove, 1, [this] { DoorOpened(); });
  }

  eng::Task DoorOpened() {
    PlayAni(*boy, Boy::M20::JUMP, false);
    co_await Reach(boy, flagStopBoyJump, speedBoyJump);
    BoyLanded();
  }

  eng::Task BoyLanded() {
    // The cards wait for the camera alone, so they may show before or after the boy stops.
    MoveTo(MainCamera(), *flagStopCameraMove, speedBoyRun, [this] { ShowOption(); });
    co_await Util::Delay(1);
    PlayAni(*boy, Boy::M20::RUN, true);
    co_await Reach(boy, flagStopBoyRun, speedBoyRun);
    BoyStopped();
  }

  void BoyStopped() {
    Play(AUDIOS::ROBOT, true, 1);
    PlayAni(*boy, Boy::M20::AFRAID, true);
  }

  eng::Task PassSequence() override {
    Play(AUDIOS::FLY, false, 1);
    TurnInto(*mosquito);
    co_await Util::Delay(1);
    ShowItem();
    MoveTo(*mosquito, *flagStopMosquitoFly, speedBoyRun, [this] {
      Stop(AUDIOS::FLY);
      ShowResult();
    });
    // The robot settles while the mosquito is still on its way.
    co_await Util::Delay(0.5f);
    PlayAni(*robot, Const::Robot::IDLE2, false);
  }

  eng::Task FailSequence() override {
    TurnInto(*mouse);
    co_await Util::Delay(1);
    PlayAni(*robot, Const::Robot::WALK, true);
    co_await Reach(robot, flagStopRobotWalk, speedRobotWalk);
    RobotArrived();
  }

  eng::Task RobotArrived() {
    PlayAni(*robot, Const::Robot::ATTACK, false);
    co_await Util::Delay(0.4f);
    ShowItem();
    PlayAni(*mouse, Const::Mouse::DIE, true);
    co_await Reach(mouse, flagStopMouseDie, speedBoyRun);
    MouseFell();
  }

  eng::Task MouseFell() {
    co_await Util::Delay(1.5f);
    ShowResult();
  }

  eng::Field<float> speedBoyJump{this, "speedBoyJump", 1};
  eng::Field<float> speedBoyRun{this, "speedBoyRun", 2};
  eng::Field<float> speedRobotWalk{this, "speedRobotWalk", 1.5f};
  ENG_OBJECTS(mouse, mosquito, robot, door, flagStopDoorMove, flagStopBoyJump, flagStopCameraMove);
  ENG_OBJECTS(flagStopBoyRun, flagStopMosquitoFly, flagStopRobotWalk, flagStopMouseDie);
};

}  // namespace Map2::Level4
