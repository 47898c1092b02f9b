#pragma once
#include "game/const/Mouse.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level7 {

// The boy crawls through the smoke of a fire. Pass: he becomes a cockroach that scurries away,
// and the level is won. Fail: he becomes a mouse that walks into the smoke and chokes.
class Wave2 : public BoyWave {
  static constexpr float kSpeedCockroachRun = 3;
  static constexpr float kSpeedMouseRun = 2;

  // The crawl is longer than the 2 s wait (the flags), as in Wave1's hand-over.
  eng::Task Introduction() override {
    PlaceBoyAndCamera();
    PlayAni(*boy, Boy::M20::CREEP, true);
    MoveTo(*boy, *flagStopBoyCrawl, speedBoyCrawl, [this] {
      PlayAni(*boy, Boy::M20::IDLE_SMOKE, true);
      ShowOption();
    });
    co_await Util::Delay(2);
    PlayAni(*boy, Boy::M20::CREEP_SMOKE, true);
    Show(*smokeFire);
  }

  eng::Task PassSequence() override {
    TurnInto(*cockroach);
    co_await Util::Delay(0.5f);
    co_await EndAt(cockroach, flagStopCockroachRun, kSpeedCockroachRun);
  }

  eng::Task FailSequence() override {
    TurnInto(*mouse);
    co_await Util::Delay(0.5f);
    PlayAni(*mouse, Const::Mouse::WALK, true);
    co_await Reach(mouse, flagStopMouseRun, kSpeedMouseRun);
    EndWith(*mouse, Const::Mouse::CHOKE, false, 3);
  }

  eng::Field<float> speedBoyCrawl{this, "speedBoyCrawl", 1};
  ENG_OBJECTS(cockroach, mouse, smokeFire, flagStopBoyCrawl, flagStopCockroachRun, flagStopMouseRun);
};

}  // namespace Map2::Level7
