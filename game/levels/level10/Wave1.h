#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level10 {

// The boy runs in and stops, afraid, before the doctor. Pass: as a cow he butts the doctor away and
// the robots roll in for wave 2. Fail: as a gecko he is caught by the doctor.
class Wave1 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave1>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when this is the stored wave.
  void Start() override;

 private:
  void ShowBoy();
  void ShowCow();
  void ShowGecko();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> cow;
  eng::Ref<eng::Object> gecko;
  eng::Ref<eng::Object> doctor1;
  eng::Ref<eng::Object> team2;
  eng::Ref<eng::Object> robot1;
  eng::Ref<eng::Object> robot2;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopDoctorRun;
  eng::Ref<eng::Object> flagCameraPositionNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
  eng::Ref<eng::Object> flagStopTeam2Move;
};

}  // namespace Map2::Level10
