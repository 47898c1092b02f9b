#pragma once
#include <string_view>

#include "game/waves/WaveMap.h"

namespace Map2::Level9 {

// Three guards stand before the boy. Pass: as a mantis he kicks them down one by one and runs on
// to the laser gate of wave 3. Fail: as a cheetah he is struck by a guard's electricity.
class Wave2 : public WaveMap {
 protected:
  eng::Task Introduction() override;

 private:
  void ShowBubble();
  void GuardsStand();
  // One of the mantis's kicks: its animation and the kick sound.
  void Kick(std::string_view hit);
  // The guards are down: the boy runs on to the gate.
  eng::Task RunToNextWave();
  eng::Task CameraAtNextWave();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, security, security1, security2, security3, messageBoy, mantis, cheetah, electric);
  ENG_OBJECTS(flagBoyPosition, flagCameraPosition, flagStopSecurityRun, flagStopMantisFly, flagStopMantisHit);
  ENG_OBJECTS(flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level9
