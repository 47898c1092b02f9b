#pragma once
#include "game/const/Aboriginal.h"
#include "game/const/Giraffe.h"
#include "game/const/Monkey.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level11 {

// The boy is hungry under a tall tree. Pass: a giraffe eats from it and the boy runs off happily;
// the level is won. Fail: a monkey jumps for the apple and eats it, a native blocks the way,
// throws a stone at it and chases it off.
class Wave3 : public BoyWave {
  using Monkey = Const::Monkey;

  static constexpr float kSpeedMonkeyJump = 4;
  static constexpr float kSpeedStone = 2;
  // The throw: one force along the wave's up direction, nothing along its right.
  static constexpr float kStoneThrowUp = 500;

  // The introduction, when the level is entered at this wave.
  void Start() override {
    if (!IsCurrentWave()) return;
    PlaceBoyAndCamera();
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { Hungry(); });
    MoveTo(MainCamera(), *flagStopCameraMove, kSpeedBoyRun);
  }

  eng::Task Hungry() {
    PlayAni(*boy, Boy::M23::HUNGRY, true);
    co_await Util::Delay(1);
    co_await Say(boy, messageBoy, 0.5f, 1.5f, 1);
    co_await Util::Delay(1);
    ShowOption();
  }

  eng::Task PassSequence() override {
    TurnInto(*giraffe, 2);
    PlayAni(*giraffe, Const::Giraffe::EAT, true);
    co_await Util::Delay(2);
    ShowItem();
    co_await RunOff(flagStopBoyRunOut, kSpeedBoyRun, Boy::M20::RUN_SMILE);
  }

  eng::Task FailSequence() override {
    TurnInto(*monkey);
    co_await Util::Delay(0.5f);
    PlayAni(*monkey, Monkey::JUMP1, false);
    co_await Util::Delay(0.2f);
    MoveTo(*monkey, *flagStopMonkeyEatApple, kSpeedMonkeyJump);
    co_await Util::Delay(0.5f);
    PlayAni(*monkey, Monkey::JUMP2, false);
    co_await Util::Delay(0.5f);
    Hide(*apple);
    PlayAni(*monkey, Monkey::JUMP3, false);
    Show(*aboriginal);
    PlayAni(*aboriginal, Const::Aboriginal::PREVENT, true);
    co_await Util::Delay(0.5f);
    PlayAni(*monkey, Monkey::EAT_APPLE, true);
    co_await Util::Delay(1.5f);
    PlayAni(*aboriginal, Const::Aboriginal::THROW_MONKEY, false);
    co_await Util::Delay(0.3f);
    Show(*stone);
    SetGravity(*stone, 1);
    Push(*stone, kStoneThrowUp, 0);
    MoveTo(*stone, *flagStopMoveStone, kSpeedStone);
    co_await Util::Delay(1);
    PlayAni(*aboriginal, Const::Aboriginal::IDLE, true);
    co_await EndWith(*monkey, Monkey::BE_FIRED, true, 1);
  }

  ENG_OBJECTS(giraffe, monkey, apple, aboriginal, messageBoy, stone, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopBoyRunOut, flagStopMonkeyEatApple, flagStopMoveStone);
};

}  // namespace Map2::Level11
