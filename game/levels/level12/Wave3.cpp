#include "game/levels/level12/Wave3.h"

#include "game/const/Bird.h"
#include "game/const/Boy2.h"
#include "game/waves/Util.h"

namespace Map2::Level12 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedGlide = 1;
// The bird is flung up and out over the edge.
constexpr float kFlingUp = 100;
constexpr float kFlingRight = 200;

}  // namespace

void Wave3::Fields(eng::FieldList<Wave3>& f) {
  f.Require("boy", &Wave3::boy);
  f.Require("squiltel", &Wave3::squiltel);
  f.Require("bird", &Wave3::bird);
  f.Require("flagBoyPosition", &Wave3::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave3::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave3::flagStopBoyRun);
  f.Require("flagStopSquiltelFly", &Wave3::flagStopSquiltelFly);
  f.Require("flagStopCameraMoveWithSquiltel", &Wave3::flagStopCameraMoveWithSquiltel);
}

void Wave3::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { BoyFell(); });
}

// No waits of its own: the landing (the boy back in his shape) waits for the squirrel, the popup
// for the camera, and the flags let the squirrel land first so the result follows the reveal.
void Wave3::OnPass() {
  ShowSquiltel();
  MoveTo(*squiltel, *flagStopSquiltelFly, kSpeedGlide, [this] { SquiltelLanded(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithSquiltel, kSpeedGlide, [this] { ShowResult(); });
}

void Wave3::OnFail() { FailSequence(); }

void Wave3::ShowBoy() { TurnInto({&*boy, &*squiltel, &*bird}, *boy, 1); }

void Wave3::ShowSquiltel() { TurnInto({&*boy, &*squiltel, &*bird}, *squiltel, 1); }

void Wave3::ShowBird() { TurnInto({&*boy, &*squiltel, &*bird}, *bird, 0); }

void Wave3::BoyFell() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M26::FALL, true);
  ShowOption();
}

void Wave3::SquiltelLanded() {
  PlaceAt(*boy, *squiltel);
  PlayAni(*boy, Boy::M27::IDLE, true);
  ShowBoy();
  ShowItem();
}

eng::Task Wave3::FailSequence() {
  ShowBird();
  PlayAni(*bird, Const::Bird::FLY, true);
  Push(*bird, kFlingUp, kFlingRight);
  co_await Util::Delay(0.5f);
  ShowItem();
  PlayAni(*bird, Const::Bird::FALL, true);
  co_await Util::Delay(1);
  ShowResult();
}

}  // namespace Map2::Level12
