#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level10 {

// The robots attack. Pass: the boy falls into the water, swims away from their net as an eel and
// climbs out as himself; a robot turns and fires the shot of wave 3. Fail: as a monkey he is
// caught in the net.
class Wave2 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  void RobotsStand();
  // The four chains of the pass, each started by the arrival of a move.
  eng::Task FallChain();
  eng::Task EelChain();
  eng::Task RunBackChain();
  eng::Task ShotChain();
  eng::Task MonkeyCaught();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, doctor1, monkey, eel, robot1, robot2, team2, net, bullet, flagBoyPosition);
  ENG_OBJECTS(flagCameraPosition, flagStopCameraMove, flagStopTeam2Move, flagStopMonkeyTurn);
  ENG_OBJECTS(flagStopEelMoveUp, flagStopEelMove, flagStopEelMoveNextWave, flagStopBoyRunNextWave);
  ENG_OBJECTS(flagStopNetMove, flagStopCameraMoveNextWave, flagCameraPosition2, flagStopBulletFly);
};

}  // namespace Map2::Level10
