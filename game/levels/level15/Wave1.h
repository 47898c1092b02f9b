#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level15 {

// After a scream the boy stands afraid. Pass: he becomes a deer and the top of a tree breaks off
// and falls; he turns back and runs on to wave 2. Fail: he becomes a turtle, which dies.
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
  void ShowDeer();
  void ShowTurtle();
  void DropTreeTop();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> deer;
  eng::Ref<eng::Object> turtle;
  eng::Ref<eng::Object> treeTop;
  eng::Ref<eng::Object> pointCollider;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopBoyRunNextWave;
  eng::Ref<eng::Object> flagStopCameraMoveNextWave;
};

}  // namespace Map2::Level15
