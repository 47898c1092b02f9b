#include "game/const/Dino.h"
#include "game/const/Dragon.h"
#include "game/const/Skunk.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level15 {

namespace {

constexpr float kSpeedDragonWalk = 2;

}  // namespace

// A dragon is heard and the boy stands afraid. Pass: a skunk deflates and leaves a cloud, the
// dragon turns and walks away and the boy runs out of the scene. Fail: the dragon's fire kills a
// dinosaur.
class Wave3 : public BoyWave {
  eng::Task Introduction() override {
    co_await RunIn(Boy::M20::RUN, flagStopBoyRun, kSpeedBoyRun);
    PlayOwnSound(*dragon);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    ShowOption();
  }

  eng::Task PassSequence() override {
    TurnInto(*skunk);
    co_await Util::Delay(1);
    ShowItem();
    Util::SetTurnBack(*skunk, 0);
    PlayAni(*skunk, Const::Skunk::DEFLATE, false);
    co_await Util::Delay(0.5f);
    Show(*smokeSkunk);
    co_await Util::Delay(0.5f);
    Util::SetTurnBack(*dragon, 180);
    PlayAni(*dragon, Const::Dragon::WALK, true);
    co_await Reach(dragon, flagStopDragonRunOut, kSpeedDragonWalk);
    RunOff(flagStopBoyRunOut, kSpeedBoyRun);
  }

  eng::Task FailSequence() override {
    TurnInto(*dino);
    co_await Util::Delay(1);
    PlayAni(*dragon, Const::Dragon::FIRE, false);
    co_await Util::Delay(0.5f);
    ShowItem();
    Show(*fireDragon);
    PlayAni(*dino, Const::Dino::DIE, false);
    co_await Util::Delay(1);
    Hide(*fireDragon);
    co_await Util::Delay(2);
    ShowResult();
  }

  ENG_OBJECTS(skunk, dino, dragon, smokeSkunk, fireDragon);
  ENG_OBJECTS(flagStopBoyRun, flagStopBoyRunOut, flagStopDragonRunOut);
};

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level15
