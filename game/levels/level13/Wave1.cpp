#include "game/const/Corcodie.h"
#include "game/const/Snake.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level13 {

namespace {

constexpr float kSpeedSwim = 1;
constexpr float kSpeedDrift = 1;
constexpr float kSpeedFishJump = 3;
// The fish's leap: one force along the wave's up direction, nothing along its right.
constexpr float kFishLeapUp = 400;

}  // namespace

// The boy stands on the river bank; the cards are up from the start (no ShowOption here). Pass: a
// snake swims across, the boy sits on a plank, the camera jumps on, his way is blocked and a second
// plank drifts up (the wave-2 cards). Fail: a fish leaps and a crocodile bites it.
class Wave1 : public BoyWave {
  // The introduction, when this is the stored wave.
  void Start() override {
    if (!IsCurrentWave()) return;
    Hide(*wood2);
    PlaceBoyAndCamera();
    PlayAni(*boy, Boy::M27::IDLE, true);
  }

  eng::Task PassSequence() override {
    TurnInto(*snake, 0);
    PlayAni(*snake, Const::Snake::SWIM_WATER, true);
    MoveTo(*snake, *flagStopSnakeSwim, kSpeedSwim, [this] { SnakeAcross(); });
    co_await Util::Delay(1);
    MoveTo(MainCamera(), *flagStopCameraMoveWithSnake, kSpeedSwim);
  }

  eng::Task SnakeAcross() {
    ShowItem();
    PlaceAt(*boy, *wood);
    PlayAni(*boy, Boy::M27::SIT, true);
    TurnInto(*boy);
    NextWave();
    co_await Util::Delay(2);
    PlaceAt(MainCamera(), *flagCameraPositionNextWave);
    PlayAni(*boy, Boy::M28::IDLE, true);
    Show(*wood2);
    co_await Reach(wood2, flagStopWoodDrift, kSpeedDrift);
    ShowOption();
  }

  eng::Task FailSequence() override {
    ShowItem();
    TurnInto(*fish, 0);
    MoveTo(*fish, *flagStopFishJump, kSpeedFishJump);
    Push(*fish, kFishLeapUp, 0);
    co_await Util::Delay(1);
    Hide(*fish);
    Show(*corcodie);
    PlayAni(*corcodie, Const::Corcodie::BITE, false);
    co_await Util::Delay(1);
    ShowResult();
  }

  ENG_OBJECTS(snake, fish, corcodie, wood, wood2, flagStopSnakeSwim, flagStopCameraMoveWithSnake);
  ENG_OBJECTS(flagCameraPositionNextWave, flagStopWoodDrift, flagStopFishJump);
};

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level13
