#include "game/levels/level10/Wave2.h"

#include "game/const/Boy2.h"
#include "game/const/Eel.h"
#include "game/const/Monkey.h"
#include "game/const/Robot.h"
#include "game/waves/Util.h"

namespace Map2::Level10 {

namespace {

using Boy = Const::Boy2::M20;

constexpr float kSpeedCamera = 1;
constexpr float kSpeedTeam2 = 1;
constexpr float kSpeedBoyFall = 3;
constexpr float kSpeedEelFirst = 6;
constexpr float kSpeedEelSecond = 4;
constexpr float kSpeedNet = 4;
constexpr float kSpeedCameraNextWave = 3;
constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedBullet = 6;
constexpr float kSpeedCameraWithBullet = 6;
constexpr float kSpeedMonkey = 8;

}  // namespace

// The end of wave 1's pass again, for a level that starts here.
eng::Task Wave2::Introduction() {
  Hide(*doctor1);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera, [this] {
    PlayAni(*boy, Boy::AFRAID, true);
    ShowOption();
  });
  Play(AUDIOS::ROBOT, true);
  co_await Reach(team2, flagStopTeam2Move, kSpeedTeam2);
  RobotsStand();
}

void Wave2::RobotsStand() {
  PlayAni(*robot1, Const::Robot::IDLE, true);
  PlayAni(*robot2, Const::Robot::IDLE, true);
}

eng::Task Wave2::PassSequence() {
  PlayAni(*robot2, Const::Robot::ATTACK, false);
  co_await Util::Delay(0.5f);
  PlayAni(*boy, Boy::FALL, true);
  co_await Reach(boy, flagStopEelMoveUp, kSpeedBoyFall);
  FallChain();
}

eng::Task Wave2::FallChain() {
  co_await Util::Delay(1.5f);
  PlaceAt(*eel, *flagStopEelMoveUp);
  TurnInto(*eel);
  PlayAni(*eel, Const::Eel::IDLE2, true);
  ShowItem();
  co_await Util::Delay(0.5f);
  co_await Reach(eel, flagStopEelMove, kSpeedEelFirst);
  EelChain();
}

eng::Task Wave2::EelChain() {
  MoveTo(*eel, *flagStopEelMoveNextWave, kSpeedEelSecond, [this] { RunBackChain(); });
  PlayAni(*robot1, Const::Robot::SHOOT, false);
  co_await Util::Delay(0.5f);
  Show(*net);
  MoveTo(*net, *flagStopNetMove, kSpeedNet);
  co_await Util::Delay(1);
  Play(AUDIOS::ROBOT, true);
  co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCameraNextWave);
  ShotChain();
}

eng::Task Wave2::RunBackChain() {
  PlaceAt(*boy, *eel);
  TurnInto(*boy);
  PlayAni(*boy, Boy::RUN, true);
  co_await Reach(boy, flagStopBoyRunNextWave, kSpeedBoyRun);
  PlayAni(*robot1, Const::Robot::IDLE, true);
  Util::SetTurnBack(*boy, 180);
  PlayAni(*boy, Boy::AFRAID, true);
}

eng::Task Wave2::ShotChain() {
  NextWave();
  co_await Util::Delay(1);
  PlaceAt(MainCamera(), *flagCameraPosition2);
  co_await Util::Delay(1);
  Util::SetTurnBack(*robot1, 180);
  co_await Util::Delay(1);
  PlayAni(*robot1, Const::Robot::SHOOT, false);
  co_await Util::Delay(0.5f);
  Play(AUDIOS::WALL_FALL);
  co_await Util::Delay(0.5f);
  Show(*bullet);
  MoveTo(*bullet, *flagStopBulletFly, kSpeedBullet);
  co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCameraWithBullet);
  Pause(AUDIOS::WALL_FALL);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
  TurnInto(*monkey);
  co_await Util::Delay(1);
  PlayAni(*monkey, Const::Monkey::TURN, false);
  PlayAni(*robot2, Const::Robot::IDLE2, false);
  co_await Util::Delay(0.3f);
  PlayAni(*robot1, Const::Robot::SHOOT, false);
  co_await Reach(monkey, flagStopMonkeyTurn, kSpeedMonkey);
  MonkeyCaught();
}

eng::Task Wave2::MonkeyCaught() {
  Show(*net);
  MoveTo(*net, *flagStopNetMove, kSpeedNet);
  ShowItem();
  PlayAni(*monkey, Const::Monkey::DIE, true);
  co_await Util::Delay(2);
  ShowResult();
}

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level10
