#pragma once
#include "engine/tween/ShakeParams.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level6 {

// The boy has fallen. Pass: he becomes a spider that jumps and walks away, and the level is won.
// Fail: he becomes a fish that leaps and is struck by electricity.
class Wave2 : public BoyWave {
  static constexpr float kSpeedSpiderWalk = 2;
  // The fish leaps up and to the left: two forces along the wave's own up and right directions.
  static constexpr float kLeapUp = 150;
  static constexpr float kLeapRight = -100;
  static constexpr eng::ShakeParams kElectrified{
      .duration = 10, .strength = 0.1f, .vibrato = 10, .randomness = 90};

  eng::Task Introduction() override {
    co_await RunIn(*flagStopBoyRun, speedBoyRun, flagStopCameraMove, speedBoyRun, [this] {
      Play(AUDIOS::SCREAM);
      PlayAni(*boy, Boy::M26::FALL, true);
    });
    ShowOption();
  }

  eng::Task PassSequence() override {
    PlayAni(*boy, Boy::M20::JUMP_SPIDER, false);
    co_await Util::Delay(0.5f);
    TurnInto(*spider);
    co_await Util::Delay(0.5f);
    co_await EndAt(spider, flagStopSpiderWalk, kSpeedSpiderWalk);
  }

  eng::Task FailSequence() override {
    ShowItem();
    TurnInto(*fish);
    Push(*fish, kLeapUp, kLeapRight);
    co_await Util::Delay(1);
    Play(AUDIOS::ELECTRIC);
    Show(*electric);
    Shake(*fish, kElectrified);
    co_await Util::Delay(1);
    ShowResult();
  }

  eng::Field<float> speedBoyRun{this, "speedBoyRun", 1.5f};
  ENG_OBJECTS(spider, fish, electric, flagStopCameraMove, flagStopBoyRun, flagStopSpiderWalk);
};

}  // namespace Map2::Level6
