#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level15 {

// A dragon is heard and the boy stands afraid. Pass: a skunk deflates and leaves a cloud, the
// dragon turns and walks away and the boy runs out of the scene. Fail: the dragon's fire kills a
// dinosaur.
class Wave3 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  void ShowBoy();
  void ShowSkunk();
  void ShowDino();
  void BoyRunsOut();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> skunk;
  eng::Ref<eng::Object> dino;
  eng::Ref<eng::Object> dragon;
  eng::Ref<eng::Object> smokeSkunk;
  eng::Ref<eng::Object> fireDragon;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopBoyRunOut;
  eng::Ref<eng::Object> flagStopDragonRunOut;
};

}  // namespace Map2::Level15
