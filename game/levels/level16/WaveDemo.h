#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level16 {

// A reduced Wave1 that plays the choice without consequences: the boy runs in and stands afraid,
// the cards show, and an answer only turns him into the hippo or the cow, silently. It reveals no
// result and ends nothing; no level lists it.
class WaveDemo : public WaveMap {
  static constexpr float kSpeedBoyRun = 2;
  static constexpr float kSpeedCamera = 2;

 public:
  void OnPass() override { ShowHippo(); }

  void OnFail() override { ShowCow(); }

 protected:
  eng::Task Introduction() override {
    PlaceAt(*boy, *flagBoyPosition);
    PlaceAt(MainCamera(), *flagCameraPosition);
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
    co_await Reach(&MainCamera(), flagStopCameraMove, kSpeedCamera);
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

  ENG_OBJECTS(boy, hippo, cow, flagBoyPosition, flagCameraPosition, flagStopBoyRun, flagStopCameraMove);
};

}  // namespace Map2::Level16
