#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level10 {

// A robot's shot is coming. Pass: as a mole the boy digs down and lets it fly over, comes back up,
// jumps and flies off as a flying dinosaur; the level is won. Fail: as a dinosaur he is blown up.
class Wave3 : public WaveMap {
 protected:
 private:
  eng::Task Introduction() override;
  // The mole has dug in: it comes back up to the boy, who jumps and turns into the flyer.
  eng::Task MoleChain();
  void BoyJumped();
  eng::Task DinoBlownUp();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, mole, dino, dino3, earthMole, pit, robot, bullet, bg, bg2, smoke, explosion, team2);
  ENG_OBJECTS(flagBoyPosition, flagCameraPosition, flagTeam2Position, flagStopBulletFly, flagStopCameraMove);
  ENG_OBJECTS(flagStopMoleMove, flagStopBulletFlyOut, flagStopBoyJump, flagStopCameraMoveWithDino3);
  ENG_OBJECTS(flagStopDino3Fly, flagStopBulletToDino);
};

}  // namespace Map2::Level10
