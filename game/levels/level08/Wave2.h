#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level8 {

// The fan's wind holds the boy off his feet. Pass: he becomes a spider that swings to the fan and
// stops it with silk; the boy runs off and the level is won. Fail: he becomes an elephant that
// tips over and falls.
class Wave2 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  eng::Task StopTheFan();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, spider, elephant, fan, backgroundNew, spiderWeb, winFan, flagCameraPosition);
  ENG_OBJECTS(flagBoyPosition, flagStopCameraMove, flagStopBoyRun, flagStopSpiderFly, flagStopBoyRunOut);
  ENG_OBJECTS(flagElephantPosition);
};

}  // namespace Map2::Level8
