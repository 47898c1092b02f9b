#include "game/levels/level12/Wave2.h"

#include <string>

#include "game/const/Boy2.h"
#include "game/const/Dino.h"
#include "game/const/Kangaroo.h"
#include "game/waves/Util.h"

namespace Map2::Level12 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedDinoWalk = 2;
constexpr float kSpeedKangarooSink = 0.5f;

}  // namespace

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Require("boy", &Wave2::boy);
  f.Require("dino", &Wave2::dino);
  f.Require("kangaroo", &Wave2::kangaroo);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave2::flagStopBoyRun);
  f.Require("flagStopCameraMove", &Wave2::flagStopCameraMove);
  f.Require("flagStopDinoWalk", &Wave2::flagStopDinoWalk);
  f.Require("flagStopCameraMoveWithDino", &Wave2::flagStopCameraMoveWithDino);
  f.Require("flagStopBoyRunOut", &Wave2::flagStopBoyRunOut);
  f.Require("flagCameraPositionNextWave", &Wave2::flagCameraPositionNextWave);
  f.Require("flagStopKangarooMove", &Wave2::flagStopKangarooMove);
}

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { StuckInMud(); });
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedBoyRun);
}

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::ShowBoy() { TurnInto({&*boy, &*dino, &*kangaroo}, *boy, 1); }

void Wave2::ShowDino() { TurnInto({&*boy, &*dino, &*kangaroo}, *dino, 2); }

void Wave2::ShowKangaroo() { TurnInto({&*boy, &*dino, &*kangaroo}, *kangaroo, 1); }

eng::Task Wave2::StuckInMud() {
  Util::SetAni(*boy, std::string(Boy::M25::IDLE), true, 0, 1);
  co_await Util::Delay(1);
  ShowOption();
}

// The camera follows the dinosaur to a flag level with the dinosaur's; the shake keeps it from
// arriving until the shake stops, and it ends long before the jump into wave 3, so it never pulls
// the camera back.
eng::Task Wave2::PassSequence() {
  ShowDino();
  co_await Util::Delay(1);
  PlayAni(*dino, Const::Dino::WALK, true);
  ShakeCamera();
  MoveTo(*dino, *flagStopDinoWalk, kSpeedDinoWalk, [this] { DinoThrough(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithDino, kSpeedDinoWalk);
}

eng::Task Wave2::DinoThrough() {
  StopShakeCamera();
  PlayAni(*dino, Const::Dino::IDLE, false);
  co_await Util::Delay(1);
  ShowItem();
  PlaceAt(*boy, *dino);
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  NextWave();
  MoveTo(*boy, *flagStopBoyRunOut, kSpeedBoyRun, [this] { BoyFell(); });
  co_await Util::Delay(2);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
}

void Wave2::BoyFell() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M26::FALL, true);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
  ShowKangaroo();
  co_await Util::Delay(0.5f);
  PlayAni(*kangaroo, Const::Kangaroo::JUMP, false);
  co_await Util::Delay(1);
  ShowItem();
  PlayAni(*kangaroo, Const::Kangaroo::DIE, true);
  MoveTo(*kangaroo, *flagStopKangarooMove, kSpeedKangarooSink);
  co_await Util::Delay(3);
  ShowResult();
}

}  // namespace Map2::Level12
