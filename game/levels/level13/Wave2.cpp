#include "game/const/Kangaroo.h"
#include "game/levels/level13/DarkWave.h"

namespace Map2::Level13 {

namespace {

constexpr float kSpeedDrift = 1;
constexpr float kSpeedBirdFly = 3;
constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedKangarooJump = 5;
constexpr float kSpeedKangarooDrop = 1;

}  // namespace

// Water blocks the way. Pass: a bird flies up and over to the far side, the boy looks about, runs
// on and the scene goes dark; he thinks, and the wave-3 cards show. Fail: a kangaroo jumps, falls
// and drops into the water.
class Wave2 : public DarkWave {
  eng::Task Introduction() override {
    PlaceAt(MainCamera(), *flagCameraPosition);
    Show(*wood);
    PlayAni(*boy, Boy::M28::IDLE, true);
    co_await Reach(wood, flagStopWoodDrift, kSpeedDrift);
    ShowOption();
  }

  eng::Task PassSequence() override {
    TurnInto(*bird, 0);
    MoveTo(*bird, *flagStopBirdFlyUp, kSpeedBirdFly, [this] { BirdAtTop(); });
    co_await Util::Delay(1.5f);
    MoveTo(MainCamera(), *flagStopCameraMoveWithBird, kSpeedBirdFly);
  }

  eng::Task BirdAtTop() {
    co_await Util::Delay(0.5f);
    co_await Reach(bird, flagStopBirdFlyDown, kSpeedBirdFly);
    Landing();
  }

  eng::Task Landing() {
    PlaceAt(*boy, *bird);
    PlayAni(*boy, Boy::M20::CONFUSION, true);
    TurnInto(*boy);
    ShowItem();
    co_await Util::Delay(1);
    NextWave();
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { InTheDark(); });
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedBoyRun);
  }

  // The overlay is shown here and again by the fade, which starts 0.1 s later.
  void InTheDark() {
    Show(*dark);
    LostInTheDark();
  }

  eng::Task FailSequence() override {
    TurnInto(*kangaroo);
    co_await Util::Delay(0.5f);
    PlayAni(*kangaroo, Const::Kangaroo::FALL, false);
    co_await Reach(kangaroo, flagStopKangarooJump, kSpeedKangarooJump);
    EndAt(kangaroo, flagDownKangaroo, kSpeedKangarooDrop);
  }

  ENG_OBJECTS(bird, kangaroo, wood, flagCameraPosition, flagStopWoodDrift);
  ENG_OBJECTS(flagStopBirdFlyUp, flagStopBirdFlyDown, flagStopCameraMoveWithBird, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraMoveNextWave, flagStopKangarooJump, flagDownKangaroo);
};

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level13
