#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level14 {

// The boy meets a carnivorous plant. Pass: a rabbit runs to the plant and is swallowed, eats its
// way out, the plant dies, the rabbit drops and the boy runs on to the tree of wave 3. Fail: the
// plant eats a wolf.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  void ShowBoy();
  void ShowWolf();
  void ShowRabit();

  eng::Task PassSequence();
  eng::Task Swallowed();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> wolf;
  eng::Ref<eng::Object> rabit;
  eng::Ref<eng::Object> carnivorous;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopRabitRun;
  eng::Ref<eng::Object> flagRabitInCarnivorousPosition;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level14
