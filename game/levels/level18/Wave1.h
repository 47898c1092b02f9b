#pragma once
#include "game/const/Bird.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level18 {

// The boy runs in between two laser guns and calls out. Pass: a spider walks under the beams and
// the boy comes back facing the aircraft that flies in. Fail: a bird flies into the beams and falls.
class Wave1 : public BoyWave {
  eng::Task Introduction() override {
    co_await RunIn(Boy::M20::RUN, flagStopBoyRun, 2);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    co_await Say(boy, messageBoy, 0.3f, 1.2f, 2);
    ShowOption();
  }

  eng::Task SpiderArrived() {
    Reveal();
    NextWave();
    PlaceAt(*boy, *flagBoyPositionNextWave);
    Util::SetTurnBack(*boy, 180);
    TurnInto(*boy);
    Show(*airplane);
    co_await Reach(airplane, flagStopAirplaneFly, 2);
    ShowOption();
  }
  // The reveal of this wave's answer, once: at the latest when the spider arrives, because
  // NextWave then loads the next wave's cards and a later reveal would mark those.
  void Reveal() {
    if (revealed) return;
    revealed = true;
    ShowItem();
  }

  eng::Task BirdShot() {
    ShowItem();
    Show(*laser1);
    Show(*laser2);
    PlayAni(*bird, Const::Bird::DIE, true);
    SetGravity(*bird, 1);
    co_await Util::Delay(2);
    ShowResult();
  }

  eng::Task PassSequence() override {
    TurnInto(*spider);
    MoveTo(*spider, *flagStopSpiderWalk, 2, [this] { SpiderArrived(); });
    MoveTo(MainCamera(), *flagStopCameraMoveWithSpider, 2);
    co_await Util::Delay(2);
    Show(*laser1);
    Show(*laser2);
    Reveal();
  }

  void OnFail() override {
    TurnInto(*bird);
    MoveTo(*bird, *flagStopBirdFly, 2, [this] { BirdShot(); });
    MoveTo(MainCamera(), *flagStopCameraMoveWithBird, 2, [this] { ShowOption(); });
  }

  bool revealed = false;
  ENG_OBJECTS(spider, bird, laser1, laser2, airplane, messageBoy);
  ENG_OBJECTS(flagStopBoyRun, flagStopSpiderWalk, flagStopCameraMoveWithSpider, flagStopBirdFly);
  ENG_OBJECTS(flagStopCameraMoveWithBird, flagBoyPositionNextWave, flagStopAirplaneFly);
};

}  // namespace Map2::Level18
