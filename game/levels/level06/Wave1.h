#pragma once
#include "game/const/Cat2.h"
#include "game/const/FireFly.h"
#include "game/effects/Dark.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level6 {

// The boy runs into a place where he cannot see and the scene darkens; then the cards show.
// Pass: the cat's eyes flash and it walks out with the camera, the darkness lifts, and the boy runs
// on until he falls, which hands over to wave 2 without a popup. Fail: the firefly's light lifts
// the darkness and a laser gun slides in and shoots it down.
class Wave1 : public BoyWave {
  // The darkness the introduction fades in to, and the step it then fades by (it stops near 0.65).
  static constexpr float kDarkness = 0.7f;
  static constexpr float kDarkFadeTime = 0.05f;
  static constexpr float kSpeedCatWalk = 1;
  static constexpr float kSpeedFireFly = 1;
  static constexpr float kSpeedLaserGun = 4;

  eng::Task Introduction() override {
    PlaceBoyAndCamera();
    MoveTo(*boy, *flagStopBoyRun, speedBoyRun, [this] { PlayAni(*boy, Boy::M29::IDLE, true); });
    MoveTo(MainCamera(), *flagStopCameraMove, speedBoyRun, [this] { ShowOption(); });
    co_await Util::Delay(0.5f);
    ShowDark();
  }

  eng::Task ShowDark() {
    Show(*dark);
    co_await Util::Delay(0.1f);
    Dark& fade = Need<Dark>(*dark);
    fade.FadeIn(kDarkness);
    fade.SetFadeTime(kDarkFadeTime);
  }

  void HideDark() { Need<Dark>(*dark).FadeOut(); }

  void BoyFell() {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M26::FALL, true);
    ShowOption();
  }

  eng::Task LaserShot() {
    ShowItem();
    Show(*laser1);
    Show(*laser2);
    co_await Util::Delay(0.2f);
    PlayAni(*fireFly, Const::FireFly::DIE, false);
    SetGravity(*fireFly, 1);
    Show(*smoke);
    co_await Util::Delay(1);
    ShowResult();
  }

  eng::Task PassSequence() override {
    TurnInto(*cat);
    co_await Util::Delay(1);
    ShowItem();
    PlayAni(*cat, Const::Cat2::IDLE_FLASH, true);
    co_await Util::Delay(0.5f);
    PlayAni(*cat, Const::Cat2::WALK_FLASH, true);
    MoveTo(*cat, *flagStopCatWalkOut, kSpeedCatWalk);
    MoveTo(MainCamera(), *flagStopCameraMoveWithCat, speedBoyRun);
    co_await Util::Delay(3);
    NextWave();
    HideDark();
    HideOption();
    BackToBoy(*cat);
    co_await Reach(boy, flagStopCatWalkOut, speedBoyRun);
    BoyFell();
  }

  eng::Task FailSequence() override {
    TurnInto(*fireFly);
    co_await Util::Delay(1);
    HideDark();
    co_await Reach(fireFly, flagStopFireFly, kSpeedFireFly);
    co_await Reach(laserGun, flagStopLaserGunMove, kSpeedLaserGun);
    LaserShot();
  }

  eng::Field<float> speedBoyRun{this, "speedBoyRun", 2};
  ENG_OBJECTS(cat, fireFly, laserGun, laser1, laser2, dark, smoke, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopLaserGunMove, flagStopCatWalkOut, flagStopCameraMoveWithCat, flagStopFireFly);
};

}  // namespace Map2::Level6
