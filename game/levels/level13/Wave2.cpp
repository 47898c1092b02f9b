#include "game/levels/level13/Wave2.h"

#include "game/const/Boy2.h"
#include "game/const/Kangaroo.h"
#include "game/waves/Util.h"

namespace Map2::Level13 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedDrift = 1;
constexpr float kSpeedBirdFly = 3;
constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedKangarooJump = 5;
constexpr float kSpeedKangarooDrop = 1;

}  // namespace

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(MainCamera(), *flagCameraPosition);
  Show(*wood);
  PlayAni(*boy, Boy::M28::IDLE, true);
  MoveTo(*wood, *flagStopWoodDrift, kSpeedDrift, [this] { ShowOption(); });
}

eng::Task Wave2::PassSequence() {
  TurnInto(*bird, 0);
  MoveTo(*bird, *flagStopBirdFlyUp, kSpeedBirdFly, [this] { BirdAtTop(); });
  co_await Util::Delay(1.5f);
  MoveTo(MainCamera(), *flagStopCameraMoveWithBird, kSpeedBirdFly);
}

eng::Task Wave2::BirdAtTop() {
  co_await Util::Delay(0.5f);
  co_await Reach(bird, flagStopBirdFlyDown, kSpeedBirdFly);
  Landing();
}

eng::Task Wave2::Landing() {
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

// The overlay is shown here and again by ShowDark, whose fade starts 0.1 s later.
eng::Task Wave2::InTheDark() {
  Show(*dark);
  PlayAni(*boy, Boy::M29::IDLE, true);
  ShowDark(dark);
  co_await Util::Delay(1);
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
  co_await Util::Delay(1);
  Hide(*messageBoy);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
  TurnInto(*kangaroo);
  co_await Util::Delay(0.5f);
  PlayAni(*kangaroo, Const::Kangaroo::FALL, false);
  co_await Reach(kangaroo, flagStopKangarooJump, kSpeedKangarooJump);
  KangarooFell();
}

eng::Task Wave2::KangarooFell() {
  ShowItem();
  co_await Reach(kangaroo, flagDownKangaroo, kSpeedKangarooDrop);
  ShowResult();
}

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level13
