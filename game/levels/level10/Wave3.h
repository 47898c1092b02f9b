#pragma once
#include <string>

#include "game/const/Dino.h"
#include "game/const/Robot.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level10 {

// A robot's shot is coming. Pass: as a mole the boy digs down and lets it fly over, comes back up,
// jumps and flies off as a flying dinosaur; the level is won. Fail: as a dinosaur he is blown up.
class Wave3 : public BoyWave {
  static constexpr float kSpeedBullet = 6;
  static constexpr float kSpeedCameraWithBullet = 6;
  static constexpr float kSpeedMole = 2;
  static constexpr float kSpeedBoyJump = 3;
  static constexpr float kJumpTimeScale = 0.5f;
  static constexpr float kSpeedCameraWithDino3 = 3;
  static constexpr float kSpeedDino3 = 2;
  static constexpr float kSpeedBulletToDino = 4;

  // The end of wave 2's pass again, for a level that starts here.
  eng::Task Introduction() override {
    PlaceAt(*team2, *flagTeam2Position);
    PlaceBoyAndCamera();
    PlayAni(*boy, Boy::M20::AFRAID, true);
    Util::SetTurnBack(*boy, 180);
    Util::SetTurnBack(*robot, 180);
    PlayAni(*robot, Const::Robot::SHOOT, false);
    co_await Util::Delay(0.5f);
    Play(AUDIOS::WALL_FALL);
    co_await Util::Delay(0.5f);
    Show(*bullet);
    MoveTo(*bullet, *flagStopBulletFly, kSpeedBullet);
    co_await Reach(&MainCamera(), flagStopCameraMove, kSpeedCameraWithBullet);
    Pause(AUDIOS::WALL_FALL);
    ShowOption();
  }
  // The mole has dug in: it comes back up to the boy, who jumps and turns into the flyer.
  // The mole goes back up towards the hidden boy's position.
  eng::Task MoleChain() {
    co_await Reach(mole, boy, kSpeedMole);
    ShowItem();
    TurnInto(*boy);
    Util::SetTurnBack(*boy, 0);
    Util::SetAni(*boy, std::string(Boy::M20::JUMP), false, -1, kJumpTimeScale);
    Hide(*earthMole);
    co_await Reach(boy, flagStopBoyJump, kSpeedBoyJump);
    BoyJumped();
  }

  void BoyJumped() {
    Hide(*boy);
    Show(*dino3);
    ShowSmoke(*dino3, 1, 0);
    Play(AUDIOS::TRANSFIGURE, false, 0.1f);
    MoveTo(MainCamera(), *flagStopCameraMoveWithDino3, kSpeedCameraWithDino3, [this] { ShowResult(); });
    MoveTo(*dino3, *flagStopDino3Fly, kSpeedDino3);
  }

  eng::Task DinoBlownUp() {
    ShowItem();
    Hide(*bullet);
    PlayAni(*dino, Const::Dino::DIE, false);
    Show(*smoke);
    Show(*explosion);
    co_await Util::Delay(1);
    ShowResult();
  }

  eng::Task PassSequence() override {
    TurnInto(*mole);
    Play(AUDIOS::WALL_FALL);
    Show(*pit);
    MoveTo(*mole, *flagStopMoleMove, kSpeedMole, [this] { MoleChain(); });
    co_await Util::Delay(0.5f);
    MoveTo(*bullet, *flagStopBulletFlyOut, kSpeedBullet);
    co_await Util::Delay(0.2f);
    Hide(*bg);
    Show(*bg2);
  }

  eng::Task FailSequence() override {
    TurnInto(*dino);
    Play(AUDIOS::WALL_FALL);
    co_await Util::Delay(0.5f);
    co_await Reach(bullet, flagStopBulletToDino, kSpeedBulletToDino);
    DinoBlownUp();
  }

  ENG_OBJECTS(mole, dino, dino3, earthMole, pit, robot, bullet, bg, bg2, smoke, explosion, team2);
  ENG_OBJECTS(flagTeam2Position, flagStopBulletFly, flagStopCameraMove);
  ENG_OBJECTS(flagStopMoleMove, flagStopBulletFlyOut, flagStopBoyJump, flagStopCameraMoveWithDino3);
  ENG_OBJECTS(flagStopDino3Fly, flagStopBulletToDino);
};

}  // namespace Map2::Level10
