#include "game/levels/level11/Wave2.h"

#include "game/const/Boy2.h"
#include "game/const/Eagle.h"
#include "game/waves/Util.h"

namespace Map2::Level11 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedSnake = 1;
constexpr float kSpeedEagleFly = 2;
constexpr float kSpeedWind = 1;

}  // namespace

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Require("boy", &Wave2::boy);
  f.Require("snake", &Wave2::snake);
  f.Require("eagle", &Wave2::eagle);
  f.Require("wind", &Wave2::wind);
  f.Require("messageBoy", &Wave2::messageBoy);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave2::flagStopBoyRun);
  f.Require("flagStopCameraveMoveWithBoy", &Wave2::flagStopCameraveMoveWithBoy);
  f.Require("flagStopSnakeMoveToStone", &Wave2::flagStopSnakeMoveToStone);
  f.Require("flagStopSnakeMoveToEnd", &Wave2::flagStopSnakeMoveToEnd);
  f.Require("flagStopCameraMoveWithSnake", &Wave2::flagStopCameraMoveWithSnake);
  f.Require("flagStopEagleFly", &Wave2::flagStopEagleFly);
  f.Require("flagStopEgleFlyWithWind", &Wave2::flagStopEgleFlyWithWind);
  f.Require("flagStopCameraMoveWithEagle", &Wave2::flagStopCameraMoveWithEagle);
  f.Require("flagStopBoyRunNextWave", &Wave2::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave2::flagStopCameraMoveNextWave);
}

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::M22::IDLE, true); });
  MoveTo(MainCamera(), *flagStopCameraveMoveWithBoy, kSpeedBoyRun, [this] { ShowOption(); });
}

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::ShowBoy() { TurnInto({&*boy, &*snake, &*eagle}, *boy, 1); }

void Wave2::ShowSnake() { TurnInto({&*boy, &*snake, &*eagle}, *snake, 0); }

void Wave2::ShowEagle() { TurnInto({&*boy, &*snake, &*eagle}, *eagle, 1); }

eng::Task Wave2::PassSequence() {
  ShowSnake();
  co_await Util::Delay(1);
  MoveTo(*snake, *flagStopSnakeMoveToStone, kSpeedSnake, [this] { SnakeAtStone(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithSnake, kSpeedSnake);
}

void Wave2::SnakeAtStone() {
  Show(*wind);
  MoveTo(*snake, *flagStopSnakeMoveToEnd, kSpeedSnake, [this] { SnakePassed(); });
}

void Wave2::SnakePassed() {
  Hide(*wind);
  ShowItem();
  PlaceAt(*boy, *snake);
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] { Hungry(); });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedBoyRun);
}

eng::Task Wave2::Hungry() {
  NextWave();
  PlayAni(*boy, Boy::M23::HUNGRY, true);
  co_await Util::Delay(1);
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, 0.5f, 1.5f);
  co_await Util::Delay(1);
  Hide(*messageBoy);
  co_await Util::Delay(1);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
  ShowEagle();
  co_await Util::Delay(1);
  MoveTo(*eagle, *flagStopEagleFly, kSpeedEagleFly, [this] { EagleCaught(); });
  co_await Util::Delay(1);
  MoveTo(MainCamera(), *flagStopCameraMoveWithEagle, kSpeedWind);
}

eng::Task Wave2::EagleCaught() {
  ShowItem();
  PlayAni(*eagle, Const::Eagle::OUT, true);
  Show(*wind);
  MoveTo(*eagle, *flagStopEgleFlyWithWind, kSpeedWind);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level11
