#include "game/levels/level12/Wave1.h"

#include <string>

#include "game/const/Boy2.h"
#include "game/const/Mantis.h"
#include "game/waves/Util.h"

namespace Map2::Level12 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCameraRunOut = 3;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Require("boy", &Wave1::boy);
  f.Require("elephant", &Wave1::elephant);
  f.Require("mantis", &Wave1::mantis);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagTrap", &Wave1::flagTrap);
  f.Require("flagStopBoyRunOut", &Wave1::flagStopBoyRunOut);
  f.Require("flagStopCameraMoveWithBoyRunOut", &Wave1::flagStopCameraMoveWithBoyRunOut);
}

void Wave1::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagTrap, kSpeedBoyRun, [this] { Caught(); });
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

void Wave1::ShowBoy() { TurnInto({&*boy, &*elephant, &*mantis}, *boy, 1); }

void Wave1::ShowElephant() { TurnInto({&*boy, &*elephant, &*mantis}, *elephant, 1, 1); }

void Wave1::ShowMantis() { TurnInto({&*boy, &*elephant, &*mantis}, *mantis, 1, 1); }

eng::Task Wave1::Caught() {
  PlayAni(*boy, Boy::M24::BE_TRAPPED_1, false);
  co_await Util::Delay(0.35f);
  PlayAni(*boy, Boy::M24::BE_TRAPPED_2, true);
  co_await Util::Delay(1.5f);
  ShowOption();
}

eng::Task Wave1::PassSequence() {
  ShowMantis();
  co_await Util::Delay(0.5f);
  ShowItem();
  PlayAni(*mantis, Const::Mantis::CUT_ROPE, false);
  co_await Util::Delay(1.5f);
  ShowBoy();
  Util::SetAni(*boy, std::string(Boy::M20::RUN_SMILE), true, 0, 1);
  NextWave();
  MoveTo(*boy, *flagStopBoyRunOut, kSpeedBoyRun, [this] { StuckInMud(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithBoyRunOut, kSpeedCameraRunOut);
}

eng::Task Wave1::StuckInMud() {
  Util::SetAni(*boy, std::string(Boy::M25::IDLE), true, 0, 1);
  co_await Util::Delay(1);
  ShowOption();
}

eng::Task Wave1::FailSequence() {
  ShowElephant();
  ShowItem();
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level12
