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

eng::Task Wave1::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlaceAt(*laserGun, *flagLaserGunPosition);
  MoveTo(*boy, *flagStopBoyRun, speedBoyRun, [this] { PlayAni(*boy, Boy::M20::CONFUSION, true); });
  co_await Reach(&MainCamera(), flagStopCameraMove, speedBoyRun);
  ShowOption();
}

eng::Task Wave1::PassSequence() {
  TurnInto(*dino);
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
  TurnInto(*boy);
  co_await Util::Delay(0.6f);
  Util::SetAni(*boy, std::string(Boy::M20::JUMP), false, -1, kJumpTimeScale);
  co_await Util::Delay(0.2f);
  co_await Reach(boy, flagStopBoyJump, speedBoyJump);
  CrawlIntoWave2();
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

void Wave1::OnFail() {
  TurnInto(*bat);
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

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level7
