#pragma once
#include "game/const/Eagle.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level8 {

// The boy crawls to the edge of a cliff, screams and falls; then the cards show. Pass: the
// elephant drops fast with the camera following; the boy, himself again, lands before a big fan,
// runs at it and is blown off his feet, which hands over to wave 2 without a popup. Fail: the
// eagle flies up into a gust of wind, flaps and is carried away.
class Wave1 : public BoyWave {
  static constexpr float kSpeedBoyCrawl = 1;
  static constexpr float kSpeedBoyRunToFan = 3;
  static constexpr float kSpeedCameraToFan = 10;
  static constexpr float kSpeedEagleFly = 2;
  static constexpr float kSpeedEagleFlyOut = 1;

  eng::Task Introduction() override {
    co_await RunIn(flagStopBoyCrawl, kSpeedBoyCrawl);
    BoyFalls();
  }

  eng::Task BoyFalls() {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M20::FALL, true);
    co_await Reach(boy, flagStopBoyFall, speedBoyFall);
    ShowOption();
  }

  eng::Task BoyBeforeTheFan() {
    NextWave();
    co_await Util::Delay(2);
    PlaceAt(*boy, *flagBoyPosition2);
    TurnInto(*boy);
    Util::SetTurnBack(*boy, 0);
    co_await Reach(boy, flagStopBoyFallNextWave, speedBoyFall);
    BoyLanded();
  }

  void BoyLanded() {
    PlayOwnSound(*fan);
    Hide(*backgroundNew);
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRunToFan, [this] { BoyBlownAway(); });
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCameraToFan);
  }

  void BoyBlownAway() {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M20::FLY, true);
    ShowOption();
  }

  eng::Task CarriedAway() {
    Show(*wind);
    ShowItem();
    co_await Util::Delay(0.5f);
    PlayAni(*eagle, Const::Eagle::OUT, true);
    MoveTo(*eagle, *flagStopEagleFlyOut, kSpeedEagleFlyOut);
    co_await Util::Delay(2);
    ShowResult();
  }

  void OnPass() override {
    TurnInto(*elephant);
    ShowItem();
    Show(*backgroundNew);
    MoveTo(MainCamera(), *flagStopCameraMoveWithElephant, speedBoyFall);
    MoveTo(*elephant, *flagStopElephantFall, speedBoyFall, [this] { BoyBeforeTheFan(); });
  }

  eng::Task FailSequence() override {
    TurnInto(*eagle);
    co_await Util::Delay(1);
    co_await Reach(eagle, flagStopEagleFly, kSpeedEagleFly);
    CarriedAway();
  }

  eng::Field<float> speedBoyFall{this, "speedBoyFall", 2};
  ENG_OBJECTS(elephant, eagle, backgroundNew, fan, wind, flagStopBoyCrawl, flagStopBoyFall, flagStopEagleFly);
  ENG_OBJECTS(flagStopEagleFlyOut, flagStopElephantFall, flagStopCameraMoveWithElephant, flagBoyPosition2);
  ENG_OBJECTS(flagStopBoyFallNextWave, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level8
