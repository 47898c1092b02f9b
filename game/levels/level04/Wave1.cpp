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

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Add("speedBoyJump", &Wave1::speedBoyJump);
  f.Add("speedBoyRun", &Wave1::speedBoyRun);
  f.Add("speedRobotWalk", &Wave1::speedRobotWalk);
  f.Require("boy", &Wave1::boy);
  f.Require("mouse", &Wave1::mouse);
  f.Require("mosquito", &Wave1::mosquito);
  f.Require("robot", &Wave1::robot);
  f.Require("door", &Wave1::door);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagStopDoorMove", &Wave1::flagStopDoorMove);
  f.Require("flagStopBoyJump", &Wave1::flagStopBoyJump);
  f.Require("flagStopCameraMove", &Wave1::flagStopCameraMove);
  f.Require("flagStopBoyRun", &Wave1::flagStopBoyRun);
  f.Require("flagStopMosquitoFly", &Wave1::flagStopMosquitoFly);
  f.Require("flagStopRobotWalk", &Wave1::flagStopRobotWalk);
  f.Require("flagStopMouseDie", &Wave1::flagStopMouseDie);
}

void Wave1::Start() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*door, *flagStopDoorMove, 1, [this] { DoorOpened(); });
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

void Wave1::SwitchForm(eng::Object& form) {
  TurnInto({&*boy, &*mosquito, &*mouse}, form, 1);
}

void Wave1::ShowMosquito() { SwitchForm(*mosquito); }

void Wave1::ShowMouse() { SwitchForm(*mouse); }

void Wave1::DoorOpened() {
  PlayAni(*boy, Boy::JUMP, false);
  MoveTo(*boy, *flagStopBoyJump, speedBoyJump, [this] { BoyLanded(); });
}

eng::Task Wave1::BoyLanded() {
  // The cards wait for the camera alone, so they may show before or after the boy stops.
  MoveTo(MainCamera(), *flagStopCameraMove, speedBoyRun, [this] { ShowOption(); });
  co_await Util::Delay(1);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, speedBoyRun, [this] { BoyStopped(); });
}

void Wave1::BoyStopped() {
  Play(AUDIOS::ROBOT, true, 1);
  PlayAni(*boy, Boy::AFRAID, true);
}

eng::Task Wave1::PassSequence() {
  Play(AUDIOS::FLY, false, 1);
  ShowMosquito();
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
  ShowMouse();
  co_await Util::Delay(1);
  PlayAni(*robot, Const::Robot::WALK, true);
  MoveTo(*robot, *flagStopRobotWalk, speedRobotWalk, [this] { RobotArrived(); });
}

eng::Task Wave1::RobotArrived() {
  PlayAni(*robot, Const::Robot::ATTACK, false);
  co_await Util::Delay(0.4f);
  ShowItem();
  PlayAni(*mouse, Const::Mouse::DIE, true);
  MoveTo(*mouse, *flagStopMouseDie, speedBoyRun, [this] { MouseFell(); });
}

eng::Task Wave1::MouseFell() {
  co_await Util::Delay(1.5f);
  ShowResult();
}

}  // namespace Map2::Level4
