#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level16 {

// A reduced Wave1 that plays the choice without consequences: the boy runs in and stands afraid,
// the cards show, and an answer only turns him into the hippo or the cow, silently. It reveals no
// result and ends nothing; no level lists it.
class WaveDemo : public WaveMap {
 public:
  void OnPass() override;
  void OnFail() override;

 protected:
  eng::Task Introduction() override;

 private:
  // A form switch without the transfigure sound.
  void ShowForm(eng::Object& form);
  void ShowHippo();
  void ShowCow();

  ENG_OBJECTS(boy, hippo, cow, flagBoyPosition, flagCameraPosition, flagStopBoyRun, flagStopCameraMove);
};

}  // namespace Map2::Level16
