#pragma once
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level17 {

// The introduction hides the bar while the camera pans over the hangar and the aircraft leaves
// it; then the boy arrives as an eagle and the aircraft lands two guards and the doctor. Pass: a
// lion scares off a tiger, a hippo, the guards and the doctor, and the boy runs on to wave 2.
// Fail: a gecko fades, the doctor catches it and a guard's shock fells the boy.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  void Start() override;

 private:
  eng::Task BeforeStart();
  eng::Task EnterStart();
  void ShowBoy();
  void ShowLion();
  void ShowGecko();
  void RunToNextWave();
  // The doctor's and each guard's flight from the scene.
  void RunOut(eng::Object& who, float turn, std::string_view ani);

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> lion;
  eng::Ref<eng::Object> gecko;
  eng::Ref<eng::Object> eagle;
  eng::Ref<eng::Object> airplane;
  eng::Ref<eng::Object> security1;
  eng::Ref<eng::Object> security2;
  eng::Ref<eng::Object> doctor;
  eng::Ref<eng::Object> door;
  eng::Ref<eng::Object> tiger;
  eng::Ref<eng::Object> hippo;
  eng::Ref<eng::Object> electric;
  eng::Ref<eng::Object> flagCameraPosition2;
  eng::Ref<eng::Object> flagStopCameraMove2;
  eng::Ref<eng::Object> flagAirplanePosition2;
  eng::Ref<eng::Object> flagStopAirplaneMove2;
  eng::Ref<eng::Object> flagStopDoorMove;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagAirplanePosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopAirplaneFlyIn;
  eng::Ref<eng::Object> flagStopSecurity1Fly;
  eng::Ref<eng::Object> flagStopSecurity2Fly;
  eng::Ref<eng::Object> flagStopDoctorFly;
  eng::Ref<eng::Object> flagStopDoctorRunOut;
  eng::Ref<eng::Object> flagStopTigerRun;
  eng::Ref<eng::Object> flagStopHippoRun;
  eng::Ref<eng::Object> flagAirplanePositionNextWave;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level17
