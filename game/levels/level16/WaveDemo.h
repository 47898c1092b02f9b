#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level16 {

// A reduced Wave1 that plays the choice without consequences: the boy runs in and stands afraid,
// the cards show, and an answer only turns him into the hippo or the cow, silently. It reveals no
// result and ends nothing; no level lists it.
class WaveDemo : public WaveMap {
 public:
  static void Fields(eng::FieldList<WaveDemo>& f);

  void OnPass() override;
  void OnFail() override;

 protected:
  // The introduction, when its level is at its wave.
  void Start() override;

 private:
  // A form switch without the transfigure sound.
  void ShowForm(eng::Object& form);
  void ShowHippo();
  void ShowCow();

  eng::Ref<eng::Object> boy;
  eng::Ref<eng::Object> hippo;
  eng::Ref<eng::Object> cow;
  eng::Ref<eng::Object> flagBoyPosition;
  eng::Ref<eng::Object> flagCameraPosition;
  eng::Ref<eng::Object> flagStopBoyRun;
  eng::Ref<eng::Object> flagStopCameraMove;
};

}  // namespace Map2::Level16
