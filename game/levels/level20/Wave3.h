#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level20 {

// The boy runs in before a guard and the doctor. Pass: as a dragon he burns them both and the
// level, the last of the map, is won. Fail: as a dinosaur he is caught under the guard's net.
class Wave3 : public WaveMap {
 protected:
  // The introduction, when the level is entered at this wave (after a continue).
  void Start() override;

 private:
  eng::Task NetArrived();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, dragon, dino, security, doctor, net, fire, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagSecurityPosition, flagNetPosition, flagStopBoyRun, flagStopCameraMove, flagStopNetMove);
  // The one animated guard of this wave (the guards' group is Wave1's and Wave2's `security`).
};

}  // namespace Map2::Level20
