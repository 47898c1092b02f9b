#pragma once
#include <vector>

#include "game/const/Cat2.h"
#include "game/const/Eyes.h"
#include "game/levels/level13/DarkWave.h"

namespace Map2::Level13 {

// The boy cannot find his way in the dark. Pass: a firefly's light flickers, the dark lifts and it
// flies off; the level is won. Fail: a cat; eyes open in the dark and attack, and the cat runs.
class Wave3 : public DarkWave {
  static constexpr float kSpeedBoyRun = 1;
  static constexpr float kSpeedFireFly = 3;
  static constexpr float kSpeedCatRun = 2;

  eng::Task Introduction() override {
    PlaceAt(MainCamera(), *flagCameraPosition);
    PlaceAt(*boy, *flagBoyPosition);
    PlayAni(*boy, Boy::M20::RUN, true);
    co_await Reach(boy, flagStopBoyRun, kSpeedBoyRun);
    LostInTheDark();
  }

  // The popup comes when the firefly arrives, however far the fade-out has gone.
  eng::Task PassSequence() override {
    TurnInto(*fireFly);
    co_await Util::Delay(1);
    Show(*flicker);
    co_await Util::Delay(1);
    ShowItem();
    HideDark();
    co_await Util::Delay(1);
    co_await Reach(fireFly, flagStopFireFly, kSpeedFireFly);
    ShowResult();
  }

  eng::Task FailSequence() override {
    TurnInto(*cat);
    co_await Util::Delay(0.5f);
    ShowEyes();
    PlayAni(*cat, Const::Cat2::AFRAID, true);
    co_await Util::Delay(2);
    ShowItem();
    SetEyesAttack();
    Util::SetTurnBack(*cat, 0);
    PlayAni(*cat, Const::Cat2::RUN, true);
    MoveTo(*cat, *flagStopCatRun, kSpeedCatRun);
    co_await Util::Delay(2);
    ShowResult();
  }

  void ShowEyes() {
    for (const eng::Ref<eng::Object>& pair : eyes) Show(*pair);
  }

  void SetEyesAttack() {
    for (const eng::Ref<eng::Object>& pair : eyes) PlayAni(*pair, Const::Eyes::ATTACK, true);
  }

  ENG_OBJECTS(fireFly, cat, flicker, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopBoyRun, flagStopFireFly, flagStopCatRun);
  Objects eyes{this, "eyes"};
};

}  // namespace Map2::Level13
