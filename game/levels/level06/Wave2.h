#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level6 {

// The boy has fallen. Pass: he becomes a spider that jumps and walks away, and the level is won.
// Fail: he becomes a fish that leaps and is struck by electricity.
class Wave2 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  eng::Field<float> speedBoyRun{this, "speedBoyRun", 1.5f};
  ENG_OBJECTS(boy, spider, fish, electric, flagCameraPosition, flagBoyPosition, flagStopCameraMove);
  ENG_OBJECTS(flagStopBoyRun, flagStopSpiderWalk);
};

}  // namespace Map2::Level6
