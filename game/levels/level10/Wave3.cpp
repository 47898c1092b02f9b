#include "game/levels/level10/Wave3.h"

#include <string>

#include "game/const/Boy2.h"
#include "game/const/Dino.h"
#include "game/const/Robot.h"
#include "game/waves/Util.h"

namespace Map2::Level10 {

namespace {

using Boy = Const::Boy2::M20;

constexpr float kSpeedBullet = 6;
constexpr float kSpeedCamera = 6;
constexpr float kSpeedMole = 2;
constexpr float kSpeedBoyJump = 3;
constexpr float kJumpTimeScale = 0.5f;
constexpr float kSpeedCameraWithDino3 = 3;
constexpr float kSpeedDino3 = 2;
constexpr float kSpeedBulletToDino = 4;

}  // namespace

void Wave3::Fields(eng::FieldList<Wave3>& f) {
  f.Require("boy", &Wave3::boy);
  f.Require("mole", &Wave3::mole);
  f.Require("dino", &Wave3::dino);
  f.Require("dino3", &Wave3::dino3);
  f.Require("earthMole", &Wave3::earthMole);
  f.Require("pit", &Wave3::pit);
  f.Require("robot", &Wave3::robot);
  f.Require("bullet", &Wave3::bullet);
  f.Require("bg", &Wave3::bg);
  f.Require("bg2", &Wave3::bg2);
  f.Require("smoke", &Wave3::smoke);
  f.Require("explosion", &Wave3::explosion);
  f.Require("team2", &Wave3::team2);
  f.Require("flagBoyPosition", &Wave3::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave3::flagCameraPosition);
  f.Require("flagTeam2Position", &Wave3::flagTeam2Position);
  f.Require("flagStopBulletFly", &Wave3::flagStopBulletFly);
  f.Require("flagStopCameraMove", &Wave3::flagStopCameraMove);
  f.Require("flagStopMoleMove", &Wave3::flagStopMoleMove);
  f.Require("flagStopBulletFlyOut", &Wave3::flagStopBulletFlyOut);
  f.Require("flagStopBoyJump", &Wave3::flagStopBoyJump);
  f.Require("flagStopCameraMoveWithDino3", &Wave3::flagStopCameraMoveWithDino3);
  f.Require("flagStopDino3Fly", &Wave3::flagStopDino3Fly);
  f.Require("flagStopBulletToDino", &Wave3::flagStopBulletToDino);
}

void Wave3::Start() {
  if (IsCurrentWave()) Introduction();
}

void Wave3::OnPass() { PassSequence(); }

void Wave3::OnFail() { FailSequence(); }

// The end of wave 2's pass again, for a level that starts here.
eng::Task Wave3::Introduction() {
  PlaceAt(*team2, *flagTeam2Position);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::AFRAID, true);
  Util::SetTurnBack(*boy, 180);
  Util::SetTurnBack(*robot, 180);
  PlayAni(*robot, Const::Robot::SHOOT, false);
  co_await Util::Delay(0.5f);
  Play(AUDIOS::WALL_FALL);
  co_await Util::Delay(0.5f);
  Show(*bullet);
  MoveTo(*bullet, *flagStopBulletFly, kSpeedBullet);
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera, [this] {
    Pause(AUDIOS::WALL_FALL);
    ShowOption();
  });
}

void Wave3::ShowBoy() { TurnInto({&*boy, &*mole, &*dino}, *boy, 1); }

void Wave3::ShowMole() { TurnInto({&*boy, &*mole, &*dino}, *mole, 1); }

void Wave3::ShowDino() { TurnInto({&*boy, &*mole, &*dino}, *dino, 1); }

eng::Task Wave3::PassSequence() {
  ShowMole();
  Play(AUDIOS::WALL_FALL);
  Show(*pit);
  MoveTo(*mole, *flagStopMoleMove, kSpeedMole, [this] { MoleChain(); });
  co_await Util::Delay(0.5f);
  MoveTo(*bullet, *flagStopBulletFlyOut, kSpeedBullet);
  co_await Util::Delay(0.2f);
  Hide(*bg);
  Show(*bg2);
}

// The mole goes back up towards the hidden boy's position.
void Wave3::MoleChain() {
  MoveTo(*mole, *boy, kSpeedMole, [this] {
    ShowItem();
    ShowBoy();
    Util::SetTurnBack(*boy, 0);
    Util::SetAni(*boy, std::string(Boy::JUMP), false, -1, kJumpTimeScale);
    Hide(*earthMole);
    MoveTo(*boy, *flagStopBoyJump, kSpeedBoyJump, [this] { BoyJumped(); });
  });
}

void Wave3::BoyJumped() {
  Hide(*boy);
  Show(*dino3);
  ShowSmoke(*dino3, 1, 0);
  Play(AUDIOS::TRANSFIGURE, false, 0.1f);
  MoveTo(MainCamera(), *flagStopCameraMoveWithDino3, kSpeedCameraWithDino3, [this] { ShowResult(); });
  MoveTo(*dino3, *flagStopDino3Fly, kSpeedDino3);
}

eng::Task Wave3::FailSequence() {
  ShowDino();
  Play(AUDIOS::WALL_FALL);
  co_await Util::Delay(0.5f);
  MoveTo(*bullet, *flagStopBulletToDino, kSpeedBulletToDino, [this] { DinoBlownUp(); });
}

eng::Task Wave3::DinoBlownUp() {
  ShowItem();
  Hide(*bullet);
  PlayAni(*dino, Const::Dino::DIE, false);
  Show(*smoke);
  Show(*explosion);
  co_await Util::Delay(1);
  ShowResult();
}

}  // namespace Map2::Level10
