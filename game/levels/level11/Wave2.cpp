#include "game/const/Eagle.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level11 {

namespace {

constexpr float kSpeedSnake = 1;
constexpr float kSpeedEagleFly = 2;
constexpr float kSpeedWind = 1;

}  // namespace

// The way ahead is a windy pass. Pass: a snake slithers to the stone and on past it in the wind,
// and the boy runs on and is hungry (wave 3). Fail: an eagle flies up and the wind carries it off.
class Wave2 : public BoyWave {
  eng::Task Introduction() override {
    co_await RunIn(Boy::M20::RUN, *flagStopBoyRun, kSpeedBoyRun, flagStopCameraveMoveWithBoy, kSpeedBoyRun,
                   [this] { PlayAni(*boy, Boy::M22::IDLE, true); });
    ShowOption();
  }

  eng::Task PassSequence() override {
    TurnInto(*snake, 0);
    co_await Util::Delay(1);
    MoveTo(*snake, *flagStopSnakeMoveToStone, kSpeedSnake, [this] { SnakeAtStone(); });
    MoveTo(MainCamera(), *flagStopCameraMoveWithSnake, kSpeedSnake);
  }

  eng::Task FailSequence() override {
    TurnInto(*eagle);
    co_await Util::Delay(1);
    MoveTo(*eagle, *flagStopEagleFly, kSpeedEagleFly, [this] { EagleCaught(); });
    co_await Util::Delay(1);
    MoveTo(MainCamera(), *flagStopCameraMoveWithEagle, kSpeedWind);
  }

  eng::Task SnakeAtStone() {
    Show(*wind);
    co_await Reach(snake, flagStopSnakeMoveToEnd, kSpeedSnake);
    SnakePassed();
  }

  void SnakePassed() {
    Hide(*wind);
    ShowItem();
    BackToBoy(*snake);
    MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] { Hungry(); });
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedBoyRun);
  }

  eng::Task Hungry() {
    NextWave();
    PlayAni(*boy, Boy::M23::HUNGRY, true);
    co_await Util::Delay(1);
    co_await Say(boy, messageBoy, 0.5f, 1.5f, 1);
    co_await Util::Delay(1);
    ShowOption();
  }

  eng::Task EagleCaught() {
    ShowItem();
    PlayAni(*eagle, Const::Eagle::OUT, true);
    Show(*wind);
    MoveTo(*eagle, *flagStopEgleFlyWithWind, kSpeedWind);
    co_await Util::Delay(2);
    ShowResult();
  }

  ENG_OBJECTS(snake, eagle, wind, messageBoy, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraveMoveWithBoy, flagStopSnakeMoveToStone, flagStopSnakeMoveToEnd);
  ENG_OBJECTS(flagStopCameraMoveWithSnake, flagStopEagleFly, flagStopEgleFlyWithWind);
  ENG_OBJECTS(flagStopCameraMoveWithEagle, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level11
