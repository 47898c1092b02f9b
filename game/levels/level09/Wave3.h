#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level9 {

// Two lasers flash between two columns that shut the monkey and the cat in. Pass: as a dinosaur
// the boy stamps, the columns are pushed apart and the lasers stop; he runs out with the cat and
// the level is won. Fail: as a gorilla he strikes the lasers and is electrocuted.
class Wave3 : public WaveMap {
 public:
  static void Fields(eng::FieldList<Wave3>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when the level is entered at this wave (after a continue).
  void Start() override;

 private:
  eng::Task Introduction();
  void ShowBubble();
  void ShowBoy();
  void ShowDino();
  void ShowGorilla();

  eng::Task PassSequence();
  eng::Task FailSequence();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> messageBoy;
  eng::Ref<eng::Object> dino;
  eng::Ref<eng::Object> gorilla;
  eng::Ref<eng::Object> monkey;
  eng::Ref<eng::Object> cat;
  eng::Ref<eng::Object> column1;
  eng::Ref<eng::Object> column2;
  eng::Ref<eng::Object> electric;
  eng::Ref<eng::Object> coop;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRunOut;
};

}  // namespace Map2::Level9
