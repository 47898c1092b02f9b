#include "game/levels/level17/Wave2.h"

#include "game/const/Airplane.h"
#include "game/const/Boy2.h"
#include "game/const/Dino.h"
#include "game/const/Elephant.h"
#include "game/waves/Util.h"

namespace Map2::Level17 {

namespace {

using Boy = Const::Boy2;

// The aircraft's tilt while it flies off.
constexpr float kTilt = 30;

}  // namespace

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Require("boy", &Wave2::boy);
  f.Require("dino", &Wave2::dino);
  f.Require("elephant", &Wave2::elephant);
  f.Require("airplane", &Wave2::airplane);
  f.Require("electric", &Wave2::electric);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagAirplanePosition", &Wave2::flagAirplanePosition);
  f.Require("flagStopBoyRun", &Wave2::flagStopBoyRun);
  f.Require("flagStopCameraMove", &Wave2::flagStopCameraMove);
  f.Require("flagStopAirplaneOut", &Wave2::flagStopAirplaneOut);
  f.Require("flagStopBoyRunNextWave", &Wave2::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave2::flagStopCameraMoveNextWave);
}

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlaceAt(*airplane, *flagAirplanePosition);
  PlayAni(*airplane, Const::Airplane::ANIM1, true);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, 2, [this] {
    PlayAni(*airplane, Const::Airplane::ANIM2, true);
    PlayAni(*boy, Boy::M20::AFRAID, true);
  });
  MoveTo(MainCamera(), *flagStopCameraMove, 2, [this] { ShowOption(); });
}

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::ShowBoy() { TurnInto({&*boy, &*dino, &*elephant}, *boy, 1); }

void Wave2::ShowDino() { TurnInto({&*boy, &*dino, &*elephant}, *dino, 1); }

void Wave2::ShowElephant() { TurnInto({&*boy, &*dino, &*elephant}, *elephant, 1); }

eng::Task Wave2::PassSequence() {
  ShowDino();
  PlayAni(*dino, Const::Dino::IDLE, true);
  co_await Util::Delay(0.5f);
  PlayAni(*dino, Const::Dino::LASH, true);
  co_await Util::Delay(0.5f);
  ShowItem();
  Util::SetRotate(*airplane, kTilt);
  MoveTo(*airplane, *flagStopAirplaneOut, 4, [this] {
    Util::SetRotate(*airplane, -kTilt);
    PlayAni(*airplane, Const::Airplane::ANIM1, true);
  });
  co_await Util::Delay(2);
  NextWave();
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, 2, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, 2, [this] {
    ChangeAmount(0.01f);
    ShowOption();
  });
}

eng::Task Wave2::FailSequence() {
  ShowElephant();
  co_await Util::Delay(1);
  ShowItem();
  PlayAni(*elephant, Const::Elephant::DIE, true);
  Show(*electric);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level17
