#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/levels/level19/GateWave.h"

namespace Map2::Level19 {

// Two guards stand at their posts. Pass: a locust flies past them and the boy runs on to the gate,
// which opens for the robot. Fail: a tiger attacks and the guards shock it to death.
class Wave2 : public GateWave {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  void Start() override;

 private:
  void ShowBoy();
  void ShowLotust();
  void ShowTiger();
  void LocustArrived();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> locust;
  eng::Ref<eng::Object> tiger;
  eng::Ref<eng::Object> security1;
  eng::Ref<eng::Object> security2;
  eng::Ref<eng::Object> electric;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopSecurity1Run;
  eng::Ref<eng::Object> flagStopSecurity2Run;
  eng::Ref<eng::Object> flagStopLocustMove;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level19
