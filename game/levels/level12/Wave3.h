#pragma once
#include "game/const/Bird.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level12 {

// The boy has fallen at the cliff edge with a scream. Pass: a flying squirrel glides down to the
// valley and turns back into the boy there; the level is won. Fail: a bird is flung up and falls.
class Wave3 : public BoyWave {
  static constexpr float kSpeedGlide = 1;
  // The bird is flung up and out over the edge.
  static constexpr float kFlingUp = 100;
  static constexpr float kFlingRight = 200;

  eng::Task Introduction() override {
    co_await RunIn(flagStopBoyRun, kSpeedBoyRun);
    BoyFell();
  }

  // No waits of its own: the landing (the boy back in his shape) waits for the squirrel, the popup
  // for the camera, and the flags let the squirrel land first so the result follows the reveal.
  void OnPass() override {
    TurnInto(*squiltel);
    MoveTo(*squiltel, *flagStopSquiltelFly, kSpeedGlide, [this] { SquiltelLanded(); });
    MoveTo(MainCamera(), *flagStopCameraMoveWithSquiltel, kSpeedGlide, [this] { ShowResult(); });
  }

  void BoyFell() {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M26::FALL, true);
    ShowOption();
  }

  void SquiltelLanded() {
    PlaceAt(*boy, *squiltel);
    PlayAni(*boy, Boy::M27::IDLE, true);
    TurnInto(*boy);
    ShowItem();
  }

  eng::Task FailSequence() override {
    TurnInto(*bird, 0);
    PlayAni(*bird, Const::Bird::FLY, true);
    Push(*bird, kFlingUp, kFlingRight);
    co_await Util::Delay(0.5f);
    co_await EndWith(*bird, Const::Bird::FALL, true, 1);
  }

  ENG_OBJECTS(squiltel, bird, flagStopBoyRun, flagStopSquiltelFly, flagStopCameraMoveWithSquiltel);
};

}  // namespace Map2::Level12
