#pragma once
#include "game/const/Cat2.h"
#include "game/const/Dino.h"
#include "game/const/Gorilla.h"
#include "game/const/Monkey.h"
#include "game/effects/Coop.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level9 {

// Two lasers flash between two columns that shut the monkey and the cat in. Pass: as a dinosaur
// the boy stamps, the columns are pushed apart and the lasers stop; he runs out with the cat and
// the level is won. Fail: as a gorilla he strikes the lasers and is electrocuted.
class Wave3 : public BoyWave {
  static constexpr float kColumnPush = 100;
  static constexpr float kSpeedRunOut = 2;

  eng::Task Introduction() override {
    PlaceBoyAndCamera();
    PlayAni(*boy, Boy::M20::OPEN_DOOR, true);
    ShowBubble();
    ShowOption();
    co_await Util::Delay(1);
    Hide(*messageBoy);
  }

  void ShowBubble() {
    Show(*messageBoy);
    Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
  }

  eng::Task PassSequence() override {
    TurnInto(*dino);
    co_await Util::Delay(1);
    PlayAni(*dino, Const::Dino::STAMP, true);
    ShakeCamera();
    co_await Util::Delay(1);
    Push(*column1, 0, -kColumnPush);
    Push(*column2, 0, kColumnPush);
    co_await Util::Delay(1);
    PlayAni(*dino, Const::Dino::IDLE, true);
    StopShakeCamera();
    ShowItem();
    Need<Coop>(*coop).StopInvoke();
    co_await Util::Delay(1);
    PlayAni(*monkey, Const::Monkey::TURN, true);
    PlayAni(*cat, Const::Cat2::RUN, true);
    MoveTo(*cat, *flagStopBoyRunOut, kSpeedRunOut);
    co_await RunOff(flagStopBoyRunOut, kSpeedRunOut);
  }

  eng::Task FailSequence() override {
    Play(AUDIOS::GORILLA);
    TurnInto(*gorilla);
    co_await Util::Delay(1);
    PlayAni(*gorilla, Const::Gorilla::HIT, false);
    co_await Util::Delay(1);
    ShowItem();
    PlayAni(*gorilla, Const::Gorilla::ELECTRIC, true);
    Play(AUDIOS::ELECTRIC);
    Show(*electric);
    co_await Util::Delay(2);
    Stop(AUDIOS::GORILLA);
    ShowResult();
  }

  ENG_OBJECTS(messageBoy, dino, gorilla, monkey, cat, column1, column2, electric, coop, flagStopBoyRunOut);
};

}  // namespace Map2::Level9
