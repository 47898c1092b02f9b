#pragma once
#include "engine/audio/AudioSource.h"
#include "game/const/Spider.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level8 {

// The fan's wind holds the boy off his feet. Pass: he becomes a spider that swings to the fan and
// stops it with silk; the boy runs off and the level is won. Fail: he becomes an elephant that
// tips over and falls.
class Wave2 : public BoyWave {
  static constexpr float kSpeedBoyRunIn = 3;
  static constexpr float kSpeedCameraIn = 5;
  static constexpr float kSpeedSpiderFly = 8;
  static constexpr float kSpeedBoyRunOut = 2;
  // The elephant tips over in two turns, -99 degrees in all.
  static constexpr float kTipOver = -79;
  static constexpr float kTipOverMore = -20;
  static constexpr float kElephantGravity = 2;

  eng::Task Introduction() override {
    PlayOwnSound(*fan);
    Util::SetTurnBack(*boy, 0);
    co_await RunIn(Boy::M20::RUN, *flagStopBoyRun, kSpeedBoyRunIn, flagStopCameraMove, kSpeedCameraIn,
                   [this] {
                     Play(AUDIOS::SCREAM);
                     PlayAni(*boy, Boy::M20::FLY, true);
                   });
    ShowOption();
  }

  eng::Task StopTheFan() {
    Util::SetAni(*spider, std::string(Const::Spider::SHOOT_SILK), true, 0, 1);
    co_await Util::Delay(1);
    Util::SetAniDefault(*fan);
    co_await Util::Delay(1);
    ShowItem();
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::RUN, true);
    Hide(*winFan);
    Need<eng::AudioSource>(*fan).Stop();
    co_await Reach(boy, flagStopBoyRunOut, kSpeedBoyRunOut);
    ShowResult();
  }

  eng::Task PassSequence() override {
    TurnInto(*spider);
    co_await Util::Delay(0.5f);
    Show(*spiderWeb);
    co_await Reach(spider, flagStopSpiderFly, kSpeedSpiderFly);
    StopTheFan();
  }

  eng::Task FailSequence() override {
    Util::SetRotate(*elephant, kTipOver);
    TurnInto(*elephant);
    ShowItem();
    PlaceAt(*elephant, *flagElephantPosition);
    SetGravity(*elephant, kElephantGravity);
    Util::SetRotate(*elephant, kTipOverMore);
    co_await Util::Delay(0.5f);
    Show(*backgroundNew);
    co_await Util::Delay(2);
    ShowResult();
  }

  ENG_OBJECTS(spider, elephant, fan, backgroundNew, spiderWeb, winFan, flagStopCameraMove, flagStopBoyRun);
  ENG_OBJECTS(flagStopSpiderFly, flagStopBoyRunOut, flagElephantPosition);
};

}  // namespace Map2::Level8
