#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level12 {

// The boy has fallen at the cliff edge with a scream. Pass: a flying squirrel glides down to the
// valley and turns back into the boy there; the level is won. Fail: a bird is flung up and falls.
class Wave3 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave.
  void Start() override;

 private:
  void BoyFell();
  void SquiltelLanded();
  eng::Task FailSequence();
  void ShowBoy();
  void ShowSquiltel();
  void ShowBird();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> squiltel;
  eng::Ref<eng::Object> bird;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopSquiltelFly;
  eng::Ref<eng::Object> flagStopCameraMoveWithSquiltel;
};

}  // namespace Map2::Level12
