#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level15 {

// The boy runs in and stops. Pass: a rabbit hops away with the camera following; the boy takes its
// place and runs on to wave 3, where a dragon is heard. Fail: a dolphin swims off and dies.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;
  // The rabbit's hop while isRabitJump is set.
  void Tick(float dt) override;

 private:
  void ShowBoy();
  void ShowRabit();
  void ShowDolphin();
  void IntoWaveThree();

  void PassSequence();
  eng::Task FailSequence();
  eng::Task DolphinDies();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> rabit;
  eng::Ref<eng::Object> dolphin;
  eng::Ref<eng::Object> tree;
  eng::Ref<eng::Object> dragon;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopDolphinSwim;
  eng::Ref<eng::Object> flagStopCameraMoveDolphin;
  eng::Ref<eng::Object> flagStopRabitJumpOut;
  eng::Ref<eng::Object> flagStopCameraMoveWithRabit;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
  bool isRabitJump = false;
};

}  // namespace Map2::Level15
