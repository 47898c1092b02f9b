#include "game/levels/level07/Wave1.h"

#include "game/const/Bat.h"
#include "game/const/Boy2.h"
#include "game/const/Dino.h"
#include "game/waves/Util.h"

namespace Map2::Level7 {

namespace {

using Boy = Const::Boy2;

// Shake radius of both shakes of the pass; it stays on the camera after the level.
constexpr float kShakeAmount = 0.02f;
constexpr float kJumpTimeScale = 0.7f;
constexpr float kSpeedBoyCrawl = 1;
constexpr float kSpeedBatFly = 1;
constexpr float kSpeedLaserGun = 4;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Add("speedBoyRun", &Wave1::speedBoyRun);
  f.Add("speedBoyJump", &Wave1::speedBoyJump);
  f.Require("boy", &Wave1::boy);
  f.Require("dino", &Wave1::dino);
  f.Require("bat", &Wave1::bat);
  f.Require("laserGun", &Wave1::laserGun);
  f.Require("laser", &Wave1::laser);
  f.Require("smoke", &Wave1::smoke);
  f.Require("door", &Wave1::door);
  f.Require("smokeFire", &Wave1::smokeFire);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagLaserGunPosition", &Wave1::flagLaserGunPosition);
  f.Require("flagStopCameraMove", &Wave1::flagStopCameraMove);
  f.Require("flagStopBoyRun", &Wave1::flagStopBoyRun);
  f.Require("flagStopLaserGunMove", &Wave1::flagStopLaserGunMove);
  f.Require("flagStopBoyJump", &Wave1::flagStopBoyJump);
  f.Require("flagCameraNextWave", &Wave1::flagCameraNextWave);
  f.Require("flagBoyNextWave", &Wave1::flagBoyNextWave);
  f.Require("flagStopBoyCrawlNextWave", &Wave1::flagStopBoyCrawlNextWave);
  f.Require("flagStopBatFly", &Wave1::flagStopBatFly);
}

void Wave1::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlaceAt(*laserGun, *flagLaserGunPosition);
  MoveTo(*boy, *flagStopBoyRun, speedBoyRun, [this] { PlayAni(*boy, Boy::M20::CONFUSION, true); });
  MoveTo(MainCamera(), *flagStopCameraMove, speedBoyRun, [this] { ShowOption(); });
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

void Wave1::ShowBoy() { TurnInto({&*boy, &*dino, &*bat}, *boy, 1); }

void Wave1::ShowDino() { TurnInto({&*boy, &*dino, &*bat}, *dino, 1); }

void Wave1::ShowBat() { TurnInto({&*boy, &*dino, &*bat}, *bat, 1); }

eng::Task Wave1::PassSequence() {
  ShowDino();
  Util::SetTurnBack(*dino, 180);
  co_await Util::Delay(0.5f);
  PlayAni(*dino, Const::Dino::ATTACK, true);
  ChangeAmount(kShakeAmount);
  ShakeCamera();
  co_await Util::Delay(1.5f);
  StopShakeCamera();
  ShowItem();
  SetGravity(*door, 1);
  ShakeCamera();
  co_await Util::Delay(1);
  StopShakeCamera();
  ShowBoy();
  co_await Util::Delay(0.6f);
  Util::SetAni(*boy, std::string(Boy::M20::JUMP), false, -1, kJumpTimeScale);
  co_await Util::Delay(0.2f);
  MoveTo(*boy, *flagStopBoyJump, speedBoyJump, [this] { CrawlIntoWave2(); });
}

// The same smoke scene as Wave2's introduction: the flags make the crawl longer than the 2 s wait,
// so "creepsmoke" and the smoke come during the crawl and "idlesmoke" with the cards on arrival.
eng::Task Wave1::CrawlIntoWave2() {
  co_await Util::Delay(1);
  NextWave();
  PlaceAt(MainCamera(), *flagCameraNextWave);
  PlaceAt(*boy, *flagBoyNextWave);
  PlayAni(*boy, Boy::M20::CREEP, true);
  MoveTo(*boy, *flagStopBoyCrawlNextWave, kSpeedBoyCrawl, [this] {
    PlayAni(*boy, Boy::M20::IDLE_SMOKE, true);
    ShowOption();
  });
  co_await Util::Delay(2);
  PlayAni(*boy, Boy::M20::CREEP_SMOKE, true);
  Show(*smokeFire);
}

void Wave1::FailSequence() {
  ShowBat();
  MoveTo(*bat, *flagStopBatFly, kSpeedBatFly,
         [this] { MoveTo(*laserGun, *flagStopLaserGunMove, kSpeedLaserGun, [this] { LaserShot(); }); });
}

eng::Task Wave1::LaserShot() {
  Show(*laser);
  ShowItem();
  PlayAni(*bat, Const::Bat::DIE, false);
  SetGravity(*bat, 1);
  Show(*smoke);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level7
