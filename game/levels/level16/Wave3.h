#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level16 {

// The boy screams on the height. Pass: an eagle flies off and the level is won. Fail: a small bird
// flies into a wind and falls away; the result shows without a mark on the bar or the cards.
class Wave3 : public WaveMap {
 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  eng::Task BirdFalls();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, eagle, bird, wind, flagBoyPosition, flagCameraPosition, flagStopBoyRun, flagStopEagleFly);
  ENG_OBJECTS(flagStopBirdFly, flagStopBirdFlyOut);
};

}  // namespace Map2::Level16
