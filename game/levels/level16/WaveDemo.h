#pragma once
#include "game/waves/BoyWave.h"

namespace Map2::Level16 {

// A reduced Wave1 that plays the choice without consequences: the boy runs in and stands afraid,
// the cards show, and an answer only turns him into the hippo or the cow, silently. It reveals no
// result and ends nothing; no level lists it.
class WaveDemo : public BoyWave {
 public:
  void OnPass() override { ShowHippo(); }

  void OnFail() override { ShowCow(); }

 protected:
  eng::Task Introduction() override {
    co_await RunIn(Boy::M20::RUN, *flagStopBoyRun, kSpeedBoyRun, flagStopCameraMove, kSpeedCamera,
                   [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
    ShowOption();
  }

 private:
  // A form switch without the transfigure sound.
  void ShowForm(eng::Object& form) {
    Show(form);
    for (eng::Object* o : {&*boy, &*hippo, &*cow})
      if (o != &form) Hide(*o);
    ShowSmoke(form, 1, 0);
  }

  void ShowHippo() { ShowForm(*hippo); }

  void ShowCow() { ShowForm(*cow); }

  ENG_OBJECTS(hippo, cow, flagStopBoyRun, flagStopCameraMove);
};

}  // namespace Map2::Level16
