#pragma once
#include <vector>

#include "game/levels/level13/DarkWave.h"

namespace Map2::Level13 {

// The boy cannot find his way in the dark. Pass: a firefly's light flickers, the dark lifts and it
// flies off; the level is won. Fail: a cat; eyes open in the dark and attack, and the cat runs.
class Wave3 : public DarkWave {
 protected:
  eng::Task Introduction() override;

 private:
  eng::Task Lost();
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;
  void ShowEyes();
  void SetEyesAttack();

  ENG_OBJECTS(boy, fireFly, cat, dark, flicker, messageBoy, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopBoyRun, flagStopFireFly, flagStopCatRun);
  Objects eyes{this, "eyes"};
};

}  // namespace Map2::Level13
