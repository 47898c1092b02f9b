#include "game/levels/level11/Wave3.h"

#include "game/const/Aboriginal.h"
#include "game/const/Boy2.h"
#include "game/const/Giraffe.h"
#include "game/const/Monkey.h"
#include "game/waves/Util.h"

namespace Map2::Level11 {

namespace {

using Boy = Const::Boy2;
using Const::Monkey;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedMonkeyJump = 4;
constexpr float kSpeedStone = 2;
// The throw: one force along the wave's up direction, nothing along its right.
constexpr float kStoneThrowUp = 500;

}  // namespace

void Wave3::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { Hungry(); });
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedBoyRun);
}

eng::Task Wave3::Hungry() {
  PlayAni(*boy, Boy::M23::HUNGRY, true);
  co_await Util::Delay(1);
  co_await Say(boy, messageBoy, 0.5f, 1.5f, 1);
  co_await Util::Delay(1);
  ShowOption();
}

eng::Task Wave3::PassSequence() {
  TurnInto(*giraffe, 2);
  PlayAni(*giraffe, Const::Giraffe::EAT, true);
  co_await Util::Delay(2);
  ShowItem();
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN_SMILE, true);
  co_await Reach(boy, flagStopBoyRunOut, kSpeedBoyRun);
  ShowResult();
}

eng::Task Wave3::FailSequence() {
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
  ShowItem();
  PlayAni(*monkey, Monkey::BE_FIRED, true);
  co_await Util::Delay(1);
  ShowResult();
}

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level11
