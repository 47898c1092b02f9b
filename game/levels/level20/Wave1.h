#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level20 {

// The boy runs in and stands afraid before two lasers. Pass: as a monkey he jumps away while the
// lasers fire, and the guards of wave 2 run up. Fail: as a pangolin he runs at the lasers and dies.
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
  void ShowMonkey();
  void ShowPangolin();
  // The monkey has landed: the scene moves on to the guards.
  void OnNextWave();
  eng::Task PangolinHit();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> monkey;
  eng::Ref<eng::Object> pangolin;
  eng::Ref<eng::Object> laser1;
  eng::Ref<eng::Object> laser2;
  eng::Ref<eng::Object> security;
  eng::Ref<eng::Object> security1;
  eng::Ref<eng::Object> security2;
  eng::Ref<eng::Object> smoke;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopMonkeyJump;
  eng::Ref<eng::Object> flagStopPangolinMove;
  eng::Ref<eng::Object> flagBoyPositionNextWave;
  eng::Ref<eng::Object> flagCameraPositionNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
  eng::Ref<eng::Object> flagStopSecurityRunNextWave;
};

}  // namespace Map2::Level20
