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
  co_await Reach(&MainCamera(), flagStopCameraMove, kSpeedCamera);
  Pause(AUDIOS::WALL_FALL);
  ShowOption();
}

eng::Task Wave3::PassSequence() {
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

// The mole goes back up towards the hidden boy's position.
eng::Task Wave3::MoleChain() {
  co_await Reach(mole, boy, kSpeedMole);
  ShowItem();
  TurnInto(*boy);
  Util::SetTurnBack(*boy, 0);
  Util::SetAni(*boy, std::string(Boy::JUMP), false, -1, kJumpTimeScale);
  Hide(*earthMole);
  co_await Reach(boy, flagStopBoyJump, kSpeedBoyJump);
  BoyJumped();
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
  TurnInto(*dino);
  Play(AUDIOS::WALL_FALL);
  co_await Util::Delay(0.5f);
  co_await Reach(bullet, flagStopBulletToDino, kSpeedBulletToDino);
  DinoBlownUp();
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

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level10
