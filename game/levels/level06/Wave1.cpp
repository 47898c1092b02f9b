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

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Add("speedBoyRun", &Wave1::speedBoyRun);
  f.Require("boy", &Wave1::boy);
  f.Require("cat", &Wave1::cat);
  f.Require("fireFly", &Wave1::fireFly);
  f.Require("laserGun", &Wave1::laserGun);
  f.Require("laser1", &Wave1::laser1);
  f.Require("laser2", &Wave1::laser2);
  f.Require("dark", &Wave1::dark);
  f.Require("smoke", &Wave1::smoke);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagStopBoyRun", &Wave1::flagStopBoyRun);
  f.Require("flagStopCameraMove", &Wave1::flagStopCameraMove);
  f.Require("flagStopLaserGunMove", &Wave1::flagStopLaserGunMove);
  f.Require("flagStopCatWalkOut", &Wave1::flagStopCatWalkOut);
  f.Require("flagStopCameraMoveWithCat", &Wave1::flagStopCameraMoveWithCat);
  f.Require("flagStopFireFly", &Wave1::flagStopFireFly);
}

void Wave1::Start() {
  if (IsCurrentWave()) Introduction();
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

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

void Wave1::ShowBoy() { TurnInto({&*boy, &*cat, &*fireFly}, *boy, 1); }

void Wave1::ShowCat() { TurnInto({&*boy, &*cat, &*fireFly}, *cat, 1); }

void Wave1::ShowFireFly() { TurnInto({&*boy, &*cat, &*fireFly}, *fireFly, 1); }

eng::Task Wave1::PassSequence() {
  ShowCat();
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
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopCatWalkOut, speedBoyRun, [this] { BoyFell(); });
}

void Wave1::BoyFell() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M26::FALL, true);
  ShowOption();
}

eng::Task Wave1::FailSequence() {
  ShowFireFly();
  co_await Util::Delay(1);
  HideDark();
  MoveTo(*fireFly, *flagStopFireFly, kSpeedFireFly,
         [this] { MoveTo(*laserGun, *flagStopLaserGunMove, kSpeedLaserGun, [this] { LaserShot(); }); });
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

}  // namespace Map2::Level6
