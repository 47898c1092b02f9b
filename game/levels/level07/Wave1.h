#pragma once
#include "game/const/Bat.h"
#include "game/const/Dino.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level7 {

// The boy runs into a room guarded by a laser gun and stops, confused; then the cards show.
// Pass: the dinosaur turns round and attacks, the ground shakes, the door falls and the boy jumps
// through; the scene passes into wave 2 without a popup, the boy crawling through smoke. Fail: the
// bat flies up, the laser gun slides in and shoots it down.
class Wave1 : public BoyWave {
  // Shake radius of both shakes of the pass; it stays on the camera after the level.
  static constexpr float kShakeAmount = 0.02f;
  static constexpr float kJumpTimeScale = 0.7f;
  static constexpr float kSpeedBoyCrawl = 1;
  static constexpr float kSpeedBatFly = 1;
  static constexpr float kSpeedLaserGun = 4;

  eng::Task Introduction() override {
    PlaceAt(*laserGun, *flagLaserGunPosition);
    co_await RunIn(*flagStopBoyRun, speedBoyRun, flagStopCameraMove, speedBoyRun,
                   [this] { PlayAni(*boy, Boy::M20::CONFUSION, true); });
    ShowOption();
  }

  // The same smoke scene as Wave2's introduction: the flags make the crawl longer than the 2 s wait,
  // so "creepsmoke" and the smoke come during the crawl and "idlesmoke" with the cards on arrival.
  eng::Task CrawlIntoWave2() {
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

  eng::Task LaserShot() {
    Show(*laser);
    ShowItem();
    PlayAni(*bat, Const::Bat::DIE, false);
    SetGravity(*bat, 1);
    Show(*smoke);
    co_await Util::Delay(2);
    ShowResult();
  }

  eng::Task PassSequence() override {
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

  void OnFail() override {
    TurnInto(*bat);
    MoveTo(*bat, *flagStopBatFly, kSpeedBatFly,
           [this] { MoveTo(*laserGun, *flagStopLaserGunMove, kSpeedLaserGun, [this] { LaserShot(); }); });
  }

  eng::Field<float> speedBoyRun{this, "speedBoyRun", 2};
  eng::Field<float> speedBoyJump{this, "speedBoyJump", 1};
  ENG_OBJECTS(dino, bat, laserGun, laser, smoke, door, smokeFire);
  ENG_OBJECTS(flagLaserGunPosition, flagStopCameraMove, flagStopBoyRun, flagStopLaserGunMove);
  ENG_OBJECTS(flagStopBoyJump, flagCameraNextWave, flagBoyNextWave, flagStopBoyCrawlNextWave, flagStopBatFly);
};

}  // namespace Map2::Level7
