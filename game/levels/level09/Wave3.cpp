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

void Wave3::Fields(eng::FieldList<Wave3>& f) {
  f.Require("boy", &Wave3::boy);
  f.Require("messageBoy", &Wave3::messageBoy);
  f.Require("dino", &Wave3::dino);
  f.Require("gorilla", &Wave3::gorilla);
  f.Require("monkey", &Wave3::monkey);
  f.Require("cat", &Wave3::cat);
  f.Require("column1", &Wave3::column1);
  f.Require("column2", &Wave3::column2);
  f.Require("electric", &Wave3::electric);
  f.Require("coop", &Wave3::coop);
  f.Require("flagBoyPosition", &Wave3::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave3::flagCameraPosition);
  f.Require("flagStopBoyRunOut", &Wave3::flagStopBoyRunOut);
}

void Wave3::Start() {
  if (IsCurrentWave()) Introduction();
}

void Wave3::OnPass() { PassSequence(); }

void Wave3::OnFail() { FailSequence(); }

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

void Wave3::ShowBoy() { TurnInto({&*boy, &*dino, &*gorilla}, *boy, 1); }

void Wave3::ShowDino() { TurnInto({&*boy, &*dino, &*gorilla}, *dino, 1); }

void Wave3::ShowGorilla() { TurnInto({&*boy, &*dino, &*gorilla}, *gorilla, 1); }

eng::Task Wave3::PassSequence() {
  ShowDino();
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
  ShowBoy();
  PlayAni(*boy, Boy::RUN, true);
  MoveTo(*boy, *flagStopBoyRunOut, kSpeedRunOut, [this] { ShowResult(); });
}

eng::Task Wave3::FailSequence() {
  Play(AUDIOS::GORILLA);
  ShowGorilla();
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

}  // namespace Map2::Level9
