#include "game/levels/level07/Wave2.h"

#include "game/const/Boy2.h"
#include "game/const/Mouse.h"
#include "game/waves/Util.h"

namespace Map2::Level7 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedCockroachRun = 3;
constexpr float kSpeedMouseRun = 2;

}  // namespace

// The crawl is longer than the 2 s wait (the flags), as in Wave1's hand-over.
eng::Task Wave2::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::CREEP, true);
  MoveTo(*boy, *flagStopBoyCrawl, speedBoyCrawl, [this] {
    PlayAni(*boy, Boy::M20::IDLE_SMOKE, true);
    ShowOption();
  });
  co_await Util::Delay(2);
  PlayAni(*boy, Boy::M20::CREEP_SMOKE, true);
  Show(*smokeFire);
}

eng::Task Wave2::PassSequence() {
  TurnInto(*cockroach);
  co_await Util::Delay(0.5f);
  ShowItem();
  co_await Reach(cockroach, flagStopCockroachRun, kSpeedCockroachRun);
  ShowResult();
}

eng::Task Wave2::FailSequence() {
  TurnInto(*mouse);
  co_await Util::Delay(0.5f);
  PlayAni(*mouse, Const::Mouse::WALK, true);
  co_await Reach(mouse, flagStopMouseRun, kSpeedMouseRun);
  Choke();
}

eng::Task Wave2::Choke() {
  ShowItem();
  PlayAni(*mouse, Const::Mouse::CHOKE, false);
  co_await Util::Delay(3);
  ShowResult();
}

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level7
