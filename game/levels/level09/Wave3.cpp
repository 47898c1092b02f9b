#include "game/levels/level09/Wave3.h"

#include "game/const/Boy2.h"
#include "game/const/Cat2.h"
#include "game/const/Dino.h"
#include "game/const/Gorilla.h"
#include "game/const/Monkey.h"
#include "game/effects/Coop.h"
#include "game/waves/Util.h"

namespace Map2::Level9 {

namespace {

using Boy = Const::Boy2::M20;

constexpr float kColumnPush = 100;
constexpr float kSpeedRunOut = 2;

}  // namespace

eng::Task Wave3::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::OPEN_DOOR, true);
  ShowBubble();
  ShowOption();
  co_await Util::Delay(1);
  Hide(*messageBoy);
}

void Wave3::ShowBubble() {
  Show(*messageBoy);
  Util::ShowMessage(*boy, *messageBoy, 0.3f, 1.2f);
}

eng::Task Wave3::PassSequence() {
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
  TurnInto(*boy);
  PlayAni(*boy, Boy::RUN, true);
  co_await Reach(boy, flagStopBoyRunOut, kSpeedRunOut);
  ShowResult();
}

eng::Task Wave3::FailSequence() {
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

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level9
