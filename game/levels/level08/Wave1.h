#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level8 {

// The boy crawls to the edge of a cliff, screams and falls; then the cards show. Pass: the
// elephant drops fast with the camera following; the boy, himself again, lands before a big fan,
// runs at it and is blown off his feet, which hands over to wave 2 without a popup. Fail: the
// eagle flies up into a gust of wind, flaps and is carried away.
class Wave1 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  eng::Task BoyFalls();
  eng::Task BoyBeforeTheFan();
  void BoyLanded();
  void BoyBlownAway();
  eng::Task CarriedAway();

  void OnPass() override;
  eng::Task FailSequence() override;

  eng::Field<float> speedBoyFall{this, "speedBoyFall", 2};
  ENG_OBJECTS(boy, elephant, eagle, backgroundNew, fan, wind, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopBoyCrawl, flagStopBoyFall, flagStopEagleFly, flagStopEagleFlyOut, flagStopElephantFall);
  ENG_OBJECTS(flagStopCameraMoveWithElephant, flagBoyPosition2, flagStopBoyFallNextWave);
  ENG_OBJECTS(flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level8
