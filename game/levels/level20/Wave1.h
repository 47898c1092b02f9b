#pragma once
#include "game/const/Monkey.h"
#include "game/const/Pangolin.h"
#include "game/const/Security.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level20 {

// The boy runs in and stands afraid before two lasers. Pass: as a monkey he jumps away while the
// lasers fire, and the guards of wave 2 run up. Fail: as a pangolin he runs at the lasers and dies.
class Wave1 : public BoyWave {
  static constexpr float kSpeedMonkeyJump = 3;
  static constexpr float kSpeedPangolin = 2;
  static constexpr float kSpeedSecurityRun = 2;

  eng::Task Introduction() override {
    co_await RunIn(Boy::M20::RUN, *flagStopBoyRun, kSpeedBoyRun, flagStopCameraMove, kSpeedCamera,
                   [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
    ShowOption();
  }

  // The monkey has landed: the scene moves on to the guards.
  eng::Task OnNextWave() {
    PlaceAt(*boy, *flagBoyPositionNextWave);
    PlaceAt(MainCamera(), *flagCameraPositionNextWave);
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera);
    PlayAni(*boy, Boy::M20::RUN, true);
    co_await Reach(security, flagStopSecurityRunNextWave, kSpeedSecurityRun);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    PlayAni(*security1, Const::Security::IDLE, true);
    PlayAni(*security2, Const::Security::IDLE, true);
    ShowOption();
  }

  eng::Task PangolinHit() {
    ShowItem();
    Show(*smoke);
    PlayAni(*pangolin, Const::Pangolin::DIE2, false);
    co_await Util::Delay(1);
    ShowResult();
  }

  // The lasers fire at fixed times after the jump starts, wherever the monkey is by then.
  eng::Task PassSequence() override {
    TurnInto(*monkey);
    co_await Util::Delay(1);
    PlayAni(*monkey, Const::Monkey::TURN, true);
    ShowItem();
    MoveTo(*monkey, *flagStopMonkeyJump, kSpeedMonkeyJump, [this] {
      PlaceAt(*boy, *monkey);
      TurnInto(*boy);
      NextWave();
      OnNextWave();
    });
    co_await Util::Delay(0.5f);
    Show(*laser1);
    co_await Util::Delay(0.8f);
    Show(*laser2);
  }

  eng::Task FailSequence() override {
    TurnInto(*pangolin);
    PlayAni(*pangolin, Const::Pangolin::ATTACK, true);
    MoveTo(*pangolin, *flagStopPangolinMove, kSpeedPangolin, [this] { PangolinHit(); });
    Show(*laser1);
    co_await Util::Delay(1);
    Show(*laser2);
  }

  ENG_OBJECTS(monkey, pangolin, laser1, laser2, security, security1, security2, smoke, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraMove, flagStopMonkeyJump, flagStopPangolinMove, flagBoyPositionNextWave);
  ENG_OBJECTS(flagCameraPositionNextWave, flagStopCameraMoveNextWave, flagStopSecurityRunNextWave);
};

}  // namespace Map2::Level20
