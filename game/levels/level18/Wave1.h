#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level18 {

// The boy runs in between two laser guns and calls out. Pass: a spider walks under the beams and
// the boy comes back facing the aircraft that flies in. Fail: a bird flies into the beams and falls.
class Wave1 : public WaveMap {
 protected:
 private:
  eng::Task Introduction() override;
  eng::Task SpiderArrived();
  // The reveal of this wave's answer, once: at the latest when the spider arrives, because
  // NextWave then loads the next wave's cards and a later reveal would mark those.
  void Reveal();
  eng::Task BirdShot();

  eng::Task PassSequence() override;
  void OnFail() override;

  bool revealed = false;
  ENG_OBJECTS(boy, spider, bird, laser1, laser2, airplane, messageBoy, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopBoyRun, flagStopSpiderWalk, flagStopCameraMoveWithSpider, flagStopBirdFly);
  ENG_OBJECTS(flagStopCameraMoveWithBird, flagBoyPositionNextWave, flagStopAirplaneFly);
};

}  // namespace Map2::Level18
