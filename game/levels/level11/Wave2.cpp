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

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::M22::IDLE, true); });
  MoveTo(MainCamera(), *flagStopCameraveMoveWithBoy, kSpeedBoyRun, [this] { ShowOption(); });
}

eng::Task Wave2::PassSequence() {
  TurnInto(*snake, 0);
  co_await Util::Delay(1);
  MoveTo(*snake, *flagStopSnakeMoveToStone, kSpeedSnake, [this] { SnakeAtStone(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithSnake, kSpeedSnake);
}

eng::Task Wave2::SnakeAtStone() {
  Show(*wind);
  co_await Reach(snake, flagStopSnakeMoveToEnd, kSpeedSnake);
  SnakePassed();
}

void Wave2::SnakePassed() {
  Hide(*wind);
  ShowItem();
  PlaceAt(*boy, *snake);
  TurnInto(*boy);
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
  TurnInto(*eagle);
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

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level11
