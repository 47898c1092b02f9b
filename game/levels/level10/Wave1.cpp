#include "game/levels/level10/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Cow.h"
#include "game/const/Doctor.h"
#include "game/const/Gecko.h"
#include "game/const/Robot.h"
#include "game/waves/Util.h"

namespace Map2::Level10 {

namespace {

using Boy = Const::Boy2::M20;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;
constexpr float kSpeedCameraNextWave = 1;
constexpr float kSpeedTeam2 = 1;
constexpr float kSpeedDoctorRun = 1;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Require("boy", &Wave1::boy);
  f.Require("cow", &Wave1::cow);
  f.Require("gecko", &Wave1::gecko);
  f.Require("doctor1", &Wave1::doctor1);
  f.Require("team2", &Wave1::team2);
  f.Require("robot1", &Wave1::robot1);
  f.Require("robot2", &Wave1::robot2);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave1::flagStopBoyRun);
  f.Require("flagStopCameraMove", &Wave1::flagStopCameraMove);
  f.Require("flagStopDoctorRun", &Wave1::flagStopDoctorRun);
  f.Require("flagCameraPositionNextWave", &Wave1::flagCameraPositionNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave1::flagStopCameraMoveNextWave);
  f.Require("flagStopTeam2Move", &Wave1::flagStopTeam2Move);
}

// The boy runs in with the animation his scene object starts with.
void Wave1::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] {
    PlayAni(*boy, Boy::AFRAID, true);
    ShowOption();
  });
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera);
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

void Wave1::ShowBoy() { TurnInto({&*boy, &*cow, &*gecko}, *boy, 1); }

void Wave1::ShowCow() { TurnInto({&*boy, &*cow, &*gecko}, *cow, 1); }

void Wave1::ShowGecko() { TurnInto({&*boy, &*cow, &*gecko}, *gecko, 1); }

eng::Task Wave1::PassSequence() {
  ShowCow();
  co_await Util::Delay(1);
  PlayAni(*cow, Const::Cow::BUTT, false);
  ShowItem();
  co_await Util::Delay(0.3f);
  PlayAni(*doctor1, Const::Doctor::FLY, false);
  co_await Util::Delay(1);
  Hide(*doctor1);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
  PlayAni(*boy, Boy::RUN, true);
  ShowBoy();
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCameraNextWave, [this] {
    PlayAni(*boy, Boy::AFRAID, true);
    ShowOption();
  });
  Play(AUDIOS::ROBOT, true);
  MoveTo(*team2, *flagStopTeam2Move, kSpeedTeam2, [this] {
    PlayAni(*robot1, Const::Robot::IDLE, true);
    PlayAni(*robot2, Const::Robot::IDLE, true);
  });
  // The wave-2 cards are made now; the camera's arrival shows them.
  NextWave();
}

eng::Task Wave1::FailSequence() {
  ShowGecko();
  co_await Util::Delay(1);
  PlayAni(*doctor1, Const::Doctor::CATCH, true);
  co_await Util::Delay(1);
  ShowItem();
  PlayAni(*gecko, Const::Gecko::IDLE, true);
  co_await Util::Delay(1);
  PlayAni(*doctor1, Const::Doctor::RUN_MACHINE, true);
  ShowBoy();
  PlayAni(*boy, Boy::AFRAID, true);
  MoveTo(*doctor1, *flagStopDoctorRun, kSpeedDoctorRun, [this] { PlayAni(*doctor1, Const::Doctor::SHOUT, true); });
  co_await Util::Delay(1);
  ShowResult();
}

}  // namespace Map2::Level10
