#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level19 {

// A bird lands and becomes the boy; a hologram speaks to him. Pass: a cockroach crawls off, an
// aircraft takes the wreck away and the guards take their posts for wave 2. Fail: a mouse walks
// off and chokes.
class Wave1 : public WaveMap {
 public:
  // The move into wave 2 once the aircraft has gone.
  eng::Task OnNextWave();

 protected:
 private:
  eng::Task Introduction() override;
  void ShowBoy();
  eng::Task AirplaneIn();
  eng::Task MouseChoked();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(bird, boy, cockroach, mouse, hologram, messageHologram, airplane, airplaneDie, security1);
  ENG_OBJECTS(security2, flagBoyPosition, flagCameraPosition, flagStopToAirplaneDie, flagStopAirplaneIn);
  ENG_OBJECTS(flagStopAirplaneOut, flagCameraPositionNextWave, flagStopCameraMoveNextWave);
  ENG_OBJECTS(flagStopSecurity1RunNextWave, flagStopSecurity2RunNextWave);
};

}  // namespace Map2::Level19
