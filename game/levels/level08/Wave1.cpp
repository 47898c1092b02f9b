#include "game/levels/level08/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Eagle.h"
#include "game/waves/Util.h"

namespace Map2::Level8 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyCrawl = 1;
constexpr float kSpeedBoyRunToFan = 3;
constexpr float kSpeedCameraToFan = 10;
constexpr float kSpeedEagleFly = 2;
constexpr float kSpeedEagleFlyOut = 1;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Add("speedBoyFall", &Wave1::speedBoyFall);
  f.Require("boy", &Wave1::boy);
  f.Require("elephant", &Wave1::elephant);
  f.Require("eagle", &Wave1::eagle);
  f.Require("backgroundNew", &Wave1::backgroundNew);
  f.Require("fan", &Wave1::fan);
  f.Require("wind", &Wave1::wind);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagStopBoyCrawl", &Wave1::flagStopBoyCrawl);
  f.Require("flagStopBoyFall", &Wave1::flagStopBoyFall);
  f.Require("flagStopEagleFly", &Wave1::flagStopEagleFly);
  f.Require("flagStopEagleFlyOut", &Wave1::flagStopEagleFlyOut);
  f.Require("flagStopElephantFall", &Wave1::flagStopElephantFall);
  f.Require("flagStopCameraMoveWithElephant", &Wave1::flagStopCameraMoveWithElephant);
  f.Require("flagBoyPosition2", &Wave1::flagBoyPosition2);
  f.Require("flagStopBoyFallNextWave", &Wave1::flagStopBoyFallNextWave);
  f.Require("flagStopBoyRunNextWave", &Wave1::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave1::flagStopCameraMoveNextWave);
}

void Wave1::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagStopBoyCrawl, kSpeedBoyCrawl, [this] { BoyFalls(); });
}

void Wave1::BoyFalls() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M20::FALL, true);
  MoveTo(*boy, *flagStopBoyFall, speedBoyFall, [this] { ShowOption(); });
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

void Wave1::ShowBoy() { TurnInto({&*boy, &*elephant, &*eagle}, *boy, 1); }

void Wave1::ShowElephant() { TurnInto({&*boy, &*elephant, &*eagle}, *elephant, 1); }

void Wave1::ShowEagle() { TurnInto({&*boy, &*elephant, &*eagle}, *eagle, 1); }

void Wave1::PassSequence() {
  ShowElephant();
  ShowItem();
  Show(*backgroundNew);
  MoveTo(MainCamera(), *flagStopCameraMoveWithElephant, speedBoyFall);
  MoveTo(*elephant, *flagStopElephantFall, speedBoyFall, [this] { BoyBeforeTheFan(); });
}

eng::Task Wave1::BoyBeforeTheFan() {
  NextWave();
  co_await Util::Delay(2);
  PlaceAt(*boy, *flagBoyPosition2);
  ShowBoy();
  Util::SetTurnBack(*boy, 0);
  MoveTo(*boy, *flagStopBoyFallNextWave, speedBoyFall, [this] { BoyLanded(); });
}

void Wave1::BoyLanded() {
  PlayOwnSound(*fan);
  Hide(*backgroundNew);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRunToFan, [this] { BoyBlownAway(); });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCameraToFan);
}

void Wave1::BoyBlownAway() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M20::FLY, true);
  ShowOption();
}

eng::Task Wave1::FailSequence() {
  ShowEagle();
  co_await Util::Delay(1);
  MoveTo(*eagle, *flagStopEagleFly, kSpeedEagleFly, [this] { CarriedAway(); });
}

eng::Task Wave1::CarriedAway() {
  Show(*wind);
  ShowItem();
  co_await Util::Delay(0.5f);
  PlayAni(*eagle, Const::Eagle::OUT, true);
  MoveTo(*eagle, *flagStopEagleFlyOut, kSpeedEagleFlyOut);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level8
