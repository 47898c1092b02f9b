#pragma once
#include "game/const/Cow.h"
#include "game/const/Hippo.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level16 {

// The mountain rumbles and shakes, a stone stands in the way and the boy stands afraid. Pass: a
// hippo breaks the stone, the boy runs on, the shaking stops and three stones start to fall as he
// arrives at wave 2. Fail: a cow butts and goes crazy; the shaking goes on.
class Wave1 : public BoyWave {
  static constexpr float kRumble = 0.02f;
  static constexpr float kFall = 1;

  eng::Task Introduction() override {
    Play(AUDIOS::MOUNTAIN);
    Show(*stone);
    PlaceBoyAndCamera();
    PlayAni(*boy, Boy::M20::RUN, true);
    ChangeAmount(kRumble);
    ShakeCamera();
    co_await Reach(boy, flagStopBoyRun, kSpeedBoyRun);
    BoyStopped();
  }

  eng::Task BoyStopped() {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    co_await Util::Delay(1);
    ShowOption();
  }

  eng::Task PassSequence() override {
    Hide(*collider1);
    PlaceAt(*hippo, *boy);
    TurnInto(*hippo);
    co_await Util::Delay(1);
    ShowItem();
    PlayAni(*hippo, Const::Hippo::ANIMATION, false);
    co_await Util::Delay(0.3f);
    Show(*stoneBreak);
    Hide(*stone);
    co_await Util::Delay(1);
    NextWave();
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera);
    StopShakeCamera();
    co_await Reach(boy, flagStopBoyRunNextWave, kSpeedBoyRun);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    SetGravity(*stone1, kFall);
    SetGravity(*stone2, kFall);
    SetGravity(*stone3, kFall);
    ShowOption();
  }

  // The mountain keeps shaking: nothing here stops it before the level is rebuilt.
  eng::Task FailSequence() override {
    PlaceAt(*cow, *boy);
    TurnInto(*cow);
    PlayAni(*cow, Const::Cow::BUTT2, false);
    co_await Util::Delay(0.5f);
    co_await EndWith(*cow, Const::Cow::CRAZY, true, 2);
  }

  ENG_OBJECTS(hippo, cow, stone, stoneBreak, collider1, stone1, stone2, stone3);
  ENG_OBJECTS(flagStopBoyRun, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level16
