#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level7 {

// The boy crawls through the smoke of a fire. Pass: he becomes a cockroach that scurries away,
// and the level is won. Fail: he becomes a mouse that walks into the smoke and chokes.
class Wave2 : public WaveMap {
 protected:
 private:
  eng::Task Introduction() override;
  eng::Task Choke();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  eng::Field<float> speedBoyCrawl{this, "speedBoyCrawl", 1};
  ENG_OBJECTS(boy, cockroach, mouse, smokeFire, flagCameraPosition, flagBoyPosition, flagStopBoyCrawl);
  ENG_OBJECTS(flagStopCockroachRun, flagStopMouseRun);
};

}  // namespace Map2::Level7
