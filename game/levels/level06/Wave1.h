#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level6 {

// The boy runs into a place where he cannot see and the scene darkens; then the cards show.
// Pass: the cat's eyes flash and it walks out with the camera, the darkness lifts, and the boy runs
// on until he falls, which hands over to wave 2 without a popup. Fail: the firefly's light lifts
// the darkness and a laser gun slides in and shoots it down.
class Wave1 : public WaveMap {
 protected:
 private:
  eng::Task Introduction() override;
  eng::Task ShowDark();
  void HideDark();
  void BoyFell();
  eng::Task LaserShot();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  eng::Field<float> speedBoyRun{this, "speedBoyRun", 2};
  ENG_OBJECTS(boy, cat, fireFly, laserGun, laser1, laser2, dark, smoke, flagCameraPosition, flagBoyPosition);
  ENG_OBJECTS(flagStopBoyRun, flagStopCameraMove, flagStopLaserGunMove, flagStopCatWalkOut);
  ENG_OBJECTS(flagStopCameraMoveWithCat, flagStopFireFly);
};

}  // namespace Map2::Level6
