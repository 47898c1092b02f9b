#include "game/levels/level15/Wave3.h"

#include "game/const/Boy2.h"
#include "game/const/Dino.h"
#include "game/const/Dragon.h"
#include "game/const/Skunk.h"
#include "game/waves/Util.h"

namespace Map2::Level15 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedDragonWalk = 2;

}  // namespace

void Wave3::Fields(eng::FieldList<Wave3>& f) {
  f.Require("boy", &Wave3::boy);
  f.Require("skunk", &Wave3::skunk);
  f.Require("dino", &Wave3::dino);
  f.Require("dragon", &Wave3::dragon);
  f.Require("smokeSkunk", &Wave3::smokeSkunk);
  f.Require("fireDragon", &Wave3::fireDragon);
  f.Require("flagBoyPosition", &Wave3::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave3::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave3::flagStopBoyRun);
  f.Require("flagStopBoyRunOut", &Wave3::flagStopBoyRunOut);
  f.Require("flagStopDragonRunOut", &Wave3::flagStopDragonRunOut);
}

void Wave3::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] {
    PlayOwnSound(*dragon);
    PlayAni(*boy, Boy::M20::AFRAID, true);
    ShowOption();
  });
}

void Wave3::OnPass() { PassSequence(); }

void Wave3::OnFail() { FailSequence(); }

void Wave3::ShowBoy() { TurnInto({&*boy, &*skunk, &*dino}, *boy, 1); }

void Wave3::ShowSkunk() { TurnInto({&*boy, &*skunk, &*dino}, *skunk, 1); }

void Wave3::ShowDino() { TurnInto({&*boy, &*skunk, &*dino}, *dino, 1); }

eng::Task Wave3::PassSequence() {
  ShowSkunk();
  co_await Util::Delay(1);
  ShowItem();
  Util::SetTurnBack(*skunk, 0);
  PlayAni(*skunk, Const::Skunk::DEFLATE, false);
  co_await Util::Delay(0.5f);
  Show(*smokeSkunk);
  co_await Util::Delay(0.5f);
  Util::SetTurnBack(*dragon, 180);
  PlayAni(*dragon, Const::Dragon::WALK, true);
  MoveTo(*dragon, *flagStopDragonRunOut, kSpeedDragonWalk, [this] { BoyRunsOut(); });
}

void Wave3::BoyRunsOut() {
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunOut, kSpeedBoyRun, [this] { ShowResult(); });
}

eng::Task Wave3::FailSequence() {
  ShowDino();
  co_await Util::Delay(1);
  PlayAni(*dragon, Const::Dragon::FIRE, false);
  co_await Util::Delay(0.5f);
  ShowItem();
  Show(*fireDragon);
  PlayAni(*dino, Const::Dino::DIE, false);
  co_await Util::Delay(1);
  Hide(*fireDragon);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level15
