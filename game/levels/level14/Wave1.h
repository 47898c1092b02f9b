#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level14 {

// The boy runs onto a wooden bridge, screams, and the bridge starts to break under him.
// Pass: an elephant falls with the bridge, crawls up and climbs out with the camera following, and
// the boy runs on to the plant of wave 2. Fail: a cheetah falls with the bridge and dies.
class Wave1 : public WaveMap {
 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  void BoyOnBridge();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, elephant, cheetah, woodBridge, mask, flagBoyPosition, flagCameraPosition, flagStopBoyRun);
  ENG_OBJECTS(flagStopCameraMoveWithBoyRun, flagStopElephantJump, flagStopCameraMoveWithElephantJump);
  ENG_OBJECTS(flagBoyPositionNextWave, flagStopBoyRunNextWave);
};

}  // namespace Map2::Level14
