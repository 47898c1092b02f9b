#include "game/levels/level13/Wave1.h"

#include "game/const/Boy2.h"
#include "game/const/Corcodie.h"
#include "game/const/Snake.h"
#include "game/waves/Util.h"

namespace Map2::Level13 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedSwim = 1;
constexpr float kSpeedDrift = 1;
constexpr float kSpeedFishJump = 3;
// The fish's leap: one force along the wave's up direction, nothing along its right.
constexpr float kFishLeapUp = 400;

}  // namespace

void Wave1::Fields(eng::FieldList<Wave1>& f) {
  f.Require("boy", &Wave1::boy);
  f.Require("snake", &Wave1::snake);
  f.Require("fish", &Wave1::fish);
  f.Require("corcodie", &Wave1::corcodie);
  f.Require("wood", &Wave1::wood);
  f.Require("wood2", &Wave1::wood2);
  f.Require("flagBoyPosition", &Wave1::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave1::flagCameraPosition);
  f.Require("flagStopSnakeSwim", &Wave1::flagStopSnakeSwim);
  f.Require("flagStopCameraMoveWithSnake", &Wave1::flagStopCameraMoveWithSnake);
  f.Require("flagCameraPositionNextWave", &Wave1::flagCameraPositionNextWave);
  f.Require("flagStopWoodDrift", &Wave1::flagStopWoodDrift);
  f.Require("flagStopFishJump", &Wave1::flagStopFishJump);
}

void Wave1::Start() {
  if (!IsCurrentWave()) return;
  Hide(*wood2);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M27::IDLE, true);
}

void Wave1::OnPass() { PassSequence(); }

void Wave1::OnFail() { FailSequence(); }

void Wave1::ShowBoy() { TurnInto({&*boy, &*snake, &*fish}, *boy, 1); }

void Wave1::ShowSnake() { TurnInto({&*boy, &*snake, &*fish}, *snake, 0); }

void Wave1::ShowFish() { TurnInto({&*boy, &*snake, &*fish}, *fish, 0); }

eng::Task Wave1::PassSequence() {
  ShowSnake();
  PlayAni(*snake, Const::Snake::SWIM_WATER, true);
  MoveTo(*snake, *flagStopSnakeSwim, kSpeedSwim, [this] { SnakeAcross(); });
  co_await Util::Delay(1);
  MoveTo(MainCamera(), *flagStopCameraMoveWithSnake, kSpeedSwim);
}

eng::Task Wave1::SnakeAcross() {
  ShowItem();
  PlaceAt(*boy, *wood);
  PlayAni(*boy, Boy::M27::SIT, true);
  ShowBoy();
  NextWave();
  co_await Util::Delay(2);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
  PlayAni(*boy, Boy::M28::IDLE, true);
  Show(*wood2);
  MoveTo(*wood2, *flagStopWoodDrift, kSpeedDrift, [this] { ShowOption(); });
}

eng::Task Wave1::FailSequence() {
  ShowItem();
  ShowFish();
  MoveTo(*fish, *flagStopFishJump, kSpeedFishJump);
  Push(*fish, kFishLeapUp, 0);
  co_await Util::Delay(1);
  Hide(*fish);
  Show(*corcodie);
  PlayAni(*corcodie, Const::Corcodie::BITE, false);
  co_await Util::Delay(1);
  ShowResult();
}

}  // namespace Map2::Level13
