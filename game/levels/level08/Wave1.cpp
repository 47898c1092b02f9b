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

eng::Task Wave1::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  co_await Reach(boy, flagStopBoyCrawl, kSpeedBoyCrawl);
  BoyFalls();
}

eng::Task Wave1::BoyFalls() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M20::FALL, true);
  co_await Reach(boy, flagStopBoyFall, speedBoyFall);
  ShowOption();
}

void Wave1::OnPass() {
  TurnInto(*elephant);
  ShowItem();
  Show(*backgroundNew);
  MoveTo(MainCamera(), *flagStopCameraMoveWithElephant, speedBoyFall);
  MoveTo(*elephant, *flagStopElephantFall, speedBoyFall, [this] { BoyBeforeTheFan(); });
}

eng::Task Wave1::BoyBeforeTheFan() {
  NextWave();
  co_await Util::Delay(2);
  PlaceAt(*boy, *flagBoyPosition2);
  TurnInto(*boy);
  Util::SetTurnBack(*boy, 0);
  co_await Reach(boy, flagStopBoyFallNextWave, speedBoyFall);
  BoyLanded();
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
  TurnInto(*eagle);
  co_await Util::Delay(1);
  co_await Reach(eagle, flagStopEagleFly, kSpeedEagleFly);
  CarriedAway();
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

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level8
