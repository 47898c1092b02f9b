#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level20 {

// The guards stand before the boy. Pass: as a snake he glides away and runs on to the guard and
// the doctor of wave 3. Fail: as a bear he attacks and dies under a guard's net.
class Wave2 : public WaveMap {
 protected:
  // The introduction, when the level is entered at this wave (after a continue).
  void Start() override;

 private:
  // The snake is away: the boy runs on to the guard and the doctor.
  eng::Task OnNextWave();
  eng::Task BearCaught();

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, snake, bear, security, security1, security2, doctor, net, flagBoyPosition);
  ENG_OBJECTS(flagCameraPosition, flagStopCameraMove, flagStopSecurityRun, flagStopNetMove);
  ENG_OBJECTS(flagStopSnakeMove, flagSecurityPositionNextWave, flagNetPositionNextWave);
  ENG_OBJECTS(flagBoyPositionNextWave, flagCameraPositionNextWave, flagStopBoyRunNextWave);
  ENG_OBJECTS(flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level20
