/*
 * Plays the robots' attack as linked coroutines, where the end of one move starts the next step.
 * On a pass, the boy's fall leads to FallChain and then EelChain, where the path splits:
 * RunBackChain follows the eel's arrival, while ShotChain follows the camera's. Both branches
 * animate robot1 without waiting for each other, so changed distances or speeds can reorder its
 * animations. A fail runs through MonkeyCaught to EndWith.
 */
#pragma once
#include "game/const/Eel.h"
#include "game/const/Monkey.h"
#include "game/const/Robot.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level10 {

// The robots attack. Pass: the boy falls into the water, swims away from their net as an eel and
// climbs out as himself; a robot turns and fires the shot of wave 3. Fail: as a monkey he is
// caught in the net.
class Wave2 : public BoyWave {
  static constexpr float kSpeedCameraIn = 1;
  static constexpr float kSpeedTeam2 = 1;
  static constexpr float kSpeedBoyFall = 3;
  static constexpr float kSpeedEelFirst = 6;
  static constexpr float kSpeedEelSecond = 4;
  static constexpr float kSpeedNet = 4;
  static constexpr float kSpeedCameraNextWave = 3;
  static constexpr float kSpeedBullet = 6;
  // Matches kSpeedBullet, so the camera keeps pace with the bullet it sets off with in ShotChain;
  // change the two together.
  static constexpr float kSpeedCameraWithBullet = 6;
  static constexpr float kSpeedMonkey = 8;

  // The end of wave 1's pass again, for a level that starts here.
  eng::Task Introduction() override {
    Hide(*doctor1);
    PlaceBoyAndCamera();
    PlayAni(*boy, Boy::M20::RUN, true);
    // The cards depend on the camera's arrival alone; the robots may still be rolling in, as their
    // move is awaited separately.
    MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCameraIn, [this] {
      PlayAni(*boy, Boy::M20::AFRAID, true);
      ShowOption();
    });
    Play(AUDIOS::ROBOT, true);
    co_await Reach(team2, flagStopTeam2Move, kSpeedTeam2);
    RobotsStand();
  }

  void RobotsStand() {
    PlayAni(*robot1, Const::Robot::IDLE, true);
    PlayAni(*robot2, Const::Robot::IDLE, true);
  }
  // The four chains of the pass, each started by the arrival of a move.
  eng::Task FallChain() {
    co_await Util::Delay(1.5f);
    // PassSequence dropped the boy at this same flag, so placing the eel here before the swap
    // makes the change happen on the spot.
    PlaceAt(*eel, *flagStopEelMoveUp);
    TurnInto(*eel);
    PlayAni(*eel, Const::Eel::IDLE2, true);
    ShowItem();
    co_await Util::Delay(0.5f);
    co_await Reach(eel, flagStopEelMove, kSpeedEelFirst);
    EelChain();
  }

  eng::Task EelChain() {
    // Not awaited: the net is fired while the eel swims. It appears 0.5 s after the shot starts,
    // and the camera leaves 1 s later.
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

  eng::Task RunBackChain() {
    BackToBoy(*eel);
    co_await Reach(boy, flagStopBoyRunNextWave, kSpeedBoyRun);
    PlayAni(*robot1, Const::Robot::IDLE, true);
    Util::SetTurnBack(*boy, 180);
    PlayAni(*boy, Boy::M20::AFRAID, true);
  }

  eng::Task ShotChain() {
    NextWave();
    co_await Util::Delay(1);
    // The camera has already reached flagStopCameraMoveNextWave in EelChain. It jumps back here so
    // that it can travel to that flag again, this time with the bullet.
    PlaceAt(MainCamera(), *flagCameraPosition2);
    co_await Util::Delay(1);
    Util::SetTurnBack(*robot1, 180);
    co_await Util::Delay(1);
    PlayAni(*robot1, Const::Robot::SHOOT, false);
    co_await Util::Delay(0.5f);
    Play(AUDIOS::WALL_FALL);
    co_await Util::Delay(0.5f);
    // The bullet appears 4 s into this chain: 1 s to the camera's jump, 1 s to the robot's turn, 1
    // s to its shot and two waits of 0.5 s.
    Show(*bullet);
    MoveTo(*bullet, *flagStopBulletFly, kSpeedBullet);
    co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCameraWithBullet);
    Pause(AUDIOS::WALL_FALL);
    ShowOption();
  }

  eng::Task MonkeyCaught() {
    Show(*net);
    MoveTo(*net, *flagStopNetMove, kSpeedNet);
    co_await EndWith(*monkey, Const::Monkey::DIE, true, 2);
  }

  eng::Task PassSequence() override {
    PlayAni(*robot2, Const::Robot::ATTACK, false);
    co_await Util::Delay(0.5f);
    PlayAni(*boy, Boy::M20::FALL, true);
    co_await Reach(boy, flagStopEelMoveUp, kSpeedBoyFall);
    FallChain();
  }

  eng::Task FailSequence() override {
    TurnInto(*monkey);
    co_await Util::Delay(1);
    PlayAni(*monkey, Const::Monkey::TURN, false);
    PlayAni(*robot2, Const::Robot::IDLE2, false);
    co_await Util::Delay(0.3f);
    PlayAni(*robot1, Const::Robot::SHOOT, false);
    // The monkey's arrival brings out the net here, whereas in the pass a fixed 0.5 s delay does.
    co_await Reach(monkey, flagStopMonkeyTurn, kSpeedMonkey);
    MonkeyCaught();
  }

  ENG_OBJECTS(doctor1, monkey, eel, robot1, robot2, team2, net, bullet);
  ENG_OBJECTS(flagStopCameraMove, flagStopTeam2Move, flagStopMonkeyTurn);
  ENG_OBJECTS(flagStopEelMoveUp, flagStopEelMove, flagStopEelMoveNextWave, flagStopBoyRunNextWave);
  ENG_OBJECTS(flagStopNetMove, flagStopCameraMoveNextWave, flagCameraPosition2, flagStopBulletFly);
};

}  // namespace Map2::Level10
