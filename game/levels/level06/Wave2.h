#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level6 {

// The boy has fallen. Pass: he becomes a spider that jumps and walks away, and the level is won.
// Fail: he becomes a fish that leaps and is struck by electricity.
class Wave2 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave2>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave (after a continue).
  void Start() override;

 private:
  void ShowSpider();
  void ShowFish();

  eng::Task PassSequence();
  eng::Task FailSequence();

  float speedBoyRun = 1.5f;
  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> spider;
  eng::Ref<eng::Object> fish;
  eng::Ref<eng::Object> electric;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagStopCameraMove;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopSpiderWalk;
};

}  // namespace Map2::Level6
