#include "game/levels/level06/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Cat2.h"
#include "game/const/FireFly.h"
#include "game/effects/Dark.h"
#include "game/waves/Util.h"

namespace Map2::Level6 {

namespace {

using Boy = Const::Boy2;

// The darkness the introduction fades in to, and the step it then fades by (it stops near 0.65).
constexpr float kDarkness = 0.7f;
constexpr float kDarkFadeTime = 0.05f;
constexpr float kSpeedCatWalk = 1;
constexpr float kSpeedFireFly = 1;
constexpr float kSpeedLaserGun = 4;

}  // namespace

eng::Task Wave1::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagStopBoyRun, speedBoyRun, [this] { PlayAni(*boy, Boy::M29::IDLE, true); });
  MoveTo(MainCamera(), *flagStopCameraMove, speedBoyRun, [this] { ShowOption(); });
  co_await Util::Delay(0.5f);
  ShowDark();
}

eng::Task Wave1::ShowDark() {
  Show(*dark);
  co_await Util::Delay(0.1f);
  Dark& fade = Need<Dark>(*dark);
  fade.FadeIn(kDarkness);
  fade.SetFadeTime(kDarkFadeTime);
}

void Wave1::HideDark() { Need<Dark>(*dark).FadeOut(); }

eng::Task Wave1::PassSequence() {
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
  PlaceAt(*boy, *cat);
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN, true);
  co_await Reach(boy, flagStopCatWalkOut, speedBoyRun);
  BoyFell();
}

void Wave1::BoyFell() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M26::FALL, true);
  ShowOption();
}

eng::Task Wave1::FailSequence() {
  TurnInto(*fireFly);
  co_await Util::Delay(1);
  HideDark();
  co_await Reach(fireFly, flagStopFireFly, kSpeedFireFly);
  co_await Reach(laserGun, flagStopLaserGunMove, kSpeedLaserGun);
  LaserShot();
}

eng::Task Wave1::LaserShot() {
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

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level6
