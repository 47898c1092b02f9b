#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level10 {

// The boy runs in and stops, afraid, before the doctor. Pass: as a cow he butts the doctor away and
// the robots roll in for wave 2. Fail: as a gecko he is caught by the doctor.
class Wave1 : public WaveMap {
 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, cow, gecko, doctor1, team2, robot1, robot2, flagBoyPosition, flagCameraPosition);
  ENG_OBJECTS(flagStopBoyRun, flagStopCameraMove, flagStopDoctorRun, flagCameraPositionNextWave);
  ENG_OBJECTS(flagStopCameraMoveNextWave, flagStopTeam2Move);
};

}  // namespace Map2::Level10
