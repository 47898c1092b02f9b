#include "game/levels/level04/Wave1.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioController.h"
#include "game/const/Boy2.h"
#include "game/const/Common.h"
#include "game/const/Mouse.h"
#include "game/const/Robot.h"
#include "game/waves/Util.h"

namespace Map2::Level4 {

namespace {

using AUDIOS = Const::Common::AUDIOS;
using Boy = Const::Boy2::M20;

}  // namespace

void Wave1::Start() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*door, *flagStopDoorMove, 1, [this] { DoorOpened(); });
}

eng::Task Wave1::DoorOpened() {
  PlayAni(*boy, Boy::JUMP, false);
  co_await Reach(boy, flagStopBoyJump, speedBoyJump);
  BoyLanded();
}

eng::Task Wave1::BoyLanded() {
  // The cards wait for the camera alone, so they may show before or after the boy stops.
  MoveTo(MainCamera(), *flagStopCameraMove, speedBoyRun, [this] { ShowOption(); });
  co_await Util::Delay(1);
  PlayAni(*boy, Boy::RUN, true);
  co_await Reach(boy, flagStopBoyRun, speedBoyRun);
  BoyStopped();
}

void Wave1::BoyStopped() {
  Play(AUDIOS::ROBOT, true, 1);
  PlayAni(*boy, Boy::AFRAID, true);
}

eng::Task Wave1::PassSequence() {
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

eng::Task Wave1::FailSequence() {
  TurnInto(*mouse);
  co_await Util::Delay(1);
  PlayAni(*robot, Const::Robot::WALK, true);
  co_await Reach(robot, flagStopRobotWalk, speedRobotWalk);
  RobotArrived();
}

eng::Task Wave1::RobotArrived() {
  PlayAni(*robot, Const::Robot::ATTACK, false);
  co_await Util::Delay(0.4f);
  ShowItem();
  PlayAni(*mouse, Const::Mouse::DIE, true);
  co_await Reach(mouse, flagStopMouseDie, speedBoyRun);
  MouseFell();
}

eng::Task Wave1::MouseFell() {
  co_await Util::Delay(1.5f);
  ShowResult();
}

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level4
