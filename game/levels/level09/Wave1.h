#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level9 {

// A door falls away, the boy crawls forward and falls into the water among three shark machines.
// Pass: as a whale he sends the machines away, and the guards of wave 2 run up. Fail: as a shark
// he is torn apart by the machines.
class Wave1 : public WaveMap {
 protected:
 private:
  eng::Task Introduction() override;
  void ShowBubble();
  // The camera has reached wave 2: the boy stands before the guards as they run up.
  eng::Task OnNextWave();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, whale, shark, door, sharkMachine, sharkMachine1, sharkMachine2, sharkMachine3, security);
  ENG_OBJECTS(security1, security2, security3, sharkDie, water, messageBoy, flagBoyPosition);
  ENG_OBJECTS(flagCameraPosition, flagStopBoyCrawl, flagStopBoyFall, flagStopSharkMachineMove);
  ENG_OBJECTS(flagStopSharkMachineMoveOut, flagStopCameraMove, flagBoyPositionNextWave, flagStopSecurityRun);
};

}  // namespace Map2::Level9
