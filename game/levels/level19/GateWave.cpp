/*
 * Opens the gate as one coroutine: the awaited run holds back the idle pose and the cards until
 * the robot arrives.
 */
#include "game/levels/level19/GateWave.h"

#include "game/const/Robot.h"

namespace Map2::Level19 {

eng::Task GateWave::OpenGate() {
  co_await Util::Delay(0.5f);
  Show(*gateGreen);
  Hide(*gateRed);
  Play(AUDIOS::ROBOT, true, 1);
  PlayOwnSound(*gateGreen);
  co_await Reach(robot, flagStopRobotRun, 2);
  PlayAni(*robot, Const::Robot::IDLE, true);
  ShowOption();
}

}  // namespace Map2::Level19
