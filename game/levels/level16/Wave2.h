#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level16 {

// Stones fall. Pass: a mole digs through two holes and turns back into the boy further on, who
// runs on to wave 3 and screams. Fail: a cheetah jumps and dies while a fourth stone falls.
class Wave2 : public WaveMap {
 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  void StonesFall();
  eng::Task MoleOut();
  eng::Task MoleIn();
  void BoyAtWaveThree();

  void OnPass() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, mole, cheetah, stone1, stone2, stone3, stone4, pit, pit2, earthMole, flagBoyPosition);
  ENG_OBJECTS(flagCameraPosition, flagStopBoyRun, flagStopCameraMove, flagStopMoleOut, flagStopMoleOut2);
  ENG_OBJECTS(flagStopMoleIn2, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level16
