#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level7 {

// The boy runs into a room guarded by a laser gun and stops, confused; then the cards show.
// Pass: the dinosaur turns round and attacks, the ground shakes, the door falls and the boy jumps
// through; the scene passes into wave 2 without a popup, the boy crawling through smoke. Fail: the
// bat flies up, the laser gun slides in and shoots it down.
class Wave1 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  eng::Task CrawlIntoWave2();
  eng::Task LaserShot();

  eng::Task PassSequence() override;
  void OnFail() override;

  eng::Field<float> speedBoyRun{this, "speedBoyRun", 2};
  eng::Field<float> speedBoyJump{this, "speedBoyJump", 1};
  ENG_OBJECTS(boy, dino, bat, laserGun, laser, smoke, door, smokeFire, flagCameraPosition, flagBoyPosition);
  ENG_OBJECTS(flagLaserGunPosition, flagStopCameraMove, flagStopBoyRun, flagStopLaserGunMove);
  ENG_OBJECTS(flagStopBoyJump, flagCameraNextWave, flagBoyNextWave, flagStopBoyCrawlNextWave, flagStopBatFly);
};

}  // namespace Map2::Level7
