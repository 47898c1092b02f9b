#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level12 {

// The boy runs into a snare and is caught; then the cards show. Pass: a mantis cuts him free and
// he runs on into the mud, where the wave-2 cards show. Fail: an elephant, still caught.
class Wave1 : public WaveMap {
 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  eng::Task Caught();
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;
  eng::Task StuckInMud();

  ENG_OBJECTS(boy, elephant, mantis, flagBoyPosition, flagCameraPosition, flagTrap, flagStopBoyRunOut);
  ENG_OBJECTS(flagStopCameraMoveWithBoyRunOut);
};

}  // namespace Map2::Level12
