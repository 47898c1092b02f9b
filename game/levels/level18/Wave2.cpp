#include "game/levels/level18/Wave2.h"

#include "game/const/Boy2.h"
#include "game/const/Monkey.h"
#include "game/effects/BackgroundInfinite.h"
#include "game/waves/Util.h"

namespace Map2::Level18 {

namespace {

using Boy = Const::Boy2;
using Monkey = Const::Monkey;

}  // namespace

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Require("boy", &Wave2::boy);
  f.Require("dino", &Wave2::dino);
  f.Require("monkey", &Wave2::monkey);
  f.Require("airplane", &Wave2::airplane);
  f.Require("laser1", &Wave2::laser1);
  f.Require("laser2", &Wave2::laser2);
  f.Require("background", &Wave2::background);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagStopAirplaneFly", &Wave2::flagStopAirplaneFly);
  f.Require("flagStopDinoFlyNextWave", &Wave2::flagStopDinoFlyNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave2::flagStopCameraMoveNextWave);
  f.Require("flagStopAirplaneFlyNextWave", &Wave2::flagStopAirplaneFlyNextWave);
  f.Require("flagStopMonkeyJump", &Wave2::flagStopMonkeyJump);
}

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlayAni(*boy, Boy::M20::AFRAID, true);
  Util::SetTurnBack(*boy, 180);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  Show(*airplane);
  MoveTo(*airplane, *flagStopAirplaneFly, 2, [this] { ShowOption(); });
}

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::ShowBoy() { TurnInto({&*boy, &*dino, &*monkey}, *boy, 1); }

void Wave2::ShowDino() { TurnInto({&*boy, &*dino, &*monkey}, *dino, 1); }

void Wave2::ShowMonkey() { TurnInto({&*boy, &*dino, &*monkey}, *monkey, 1); }

void Wave2::PassSequence() {
  ShowDino();
  ShowItem();
  MoveTo(*dino, *flagStopDinoFlyNextWave, 4, [this] { DinoArrived(); });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, 4);
}

void Wave2::DinoArrived() {
  NextWave();
  Need<BackgroundInfinite>(*background).Move();
  Util::SetTurnBack(*airplane, 180);
  MoveTo(*airplane, *flagStopAirplaneFlyNextWave, 4, [this] { ShowOption(); });
}

// No reveal here: the popup comes without the marks and the fail sound.
eng::Task Wave2::FailSequence() {
  ShowMonkey();
  co_await Util::Delay(1);
  PlayAni(*monkey, Monkey::JUMP1, false);
  co_await Util::Delay(0.3f);
  MoveTo(*monkey, *flagStopMonkeyJump, 2);
  PlayAni(*monkey, Monkey::JUMP2, false);
  co_await Util::Delay(0.1f);
  Show(*laser1);
  Show(*laser2);
  PlayAni(*monkey, Monkey::DIE_BLACK, false);
  co_await Util::Delay(0.1f);
  Hide(*laser1);
  Hide(*laser2);
  PlayAni(*monkey, Monkey::DIE_BLACK2, false);
  SetGravity(*monkey, 2);
  co_await Util::Delay(1);
  ShowResult();
}

}  // namespace Map2::Level18
