#pragma once
#include <string_view>

#include "game/waves/WaveMap.h"

namespace Map2::Level17 {

// The introduction hides the bar while the camera pans over the hangar and the aircraft leaves
// it; then the boy arrives as an eagle and the aircraft lands two guards and the doctor. Pass: a
// lion scares off a tiger, a hippo, the guards and the doctor, and the boy runs on to wave 2.
// Fail: a gecko fades, the doctor catches it and a guard's shock fells the boy.
class Wave1 : public WaveMap {
 protected:
  void Start() override;

 private:
  eng::Task BeforeStart();
  eng::Task EnterStart();
  void RunToNextWave();
  // The doctor's and each guard's flight from the scene.
  void RunOut(eng::Object& who, float turn, std::string_view ani);

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  ENG_OBJECTS(boy, lion, gecko, eagle, airplane, security1, security2, doctor, door, tiger, hippo, electric);
  ENG_OBJECTS(flagCameraPosition2, flagStopCameraMove2, flagAirplanePosition2, flagStopAirplaneMove2);
  ENG_OBJECTS(flagStopDoorMove, flagBoyPosition, flagCameraPosition, flagAirplanePosition, flagStopBoyRun);
  ENG_OBJECTS(flagStopAirplaneFlyIn, flagStopSecurity1Fly, flagStopSecurity2Fly, flagStopDoctorFly);
  ENG_OBJECTS(flagStopDoctorRunOut, flagStopTigerRun, flagStopHippoRun, flagAirplanePositionNextWave);
  ENG_OBJECTS(flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level17
