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

eng::Task Wave3::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  co_await Reach(boy, flagStopBoyRun, kSpeedBoyRun);
  BoyFell();
}

// No waits of its own: the landing (the boy back in his shape) waits for the squirrel, the popup
// for the camera, and the flags let the squirrel land first so the result follows the reveal.
void Wave3::OnPass() {
  TurnInto(*squiltel);
  MoveTo(*squiltel, *flagStopSquiltelFly, kSpeedGlide, [this] { SquiltelLanded(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithSquiltel, kSpeedGlide, [this] { ShowResult(); });
}

void Wave3::BoyFell() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M26::FALL, true);
  ShowOption();
}

void Wave3::SquiltelLanded() {
  PlaceAt(*boy, *squiltel);
  PlayAni(*boy, Boy::M27::IDLE, true);
  TurnInto(*boy);
  ShowItem();
}

eng::Task Wave3::FailSequence() {
  TurnInto(*bird, 0);
  PlayAni(*bird, Const::Bird::FLY, true);
  Push(*bird, kFlingUp, kFlingRight);
  co_await Util::Delay(0.5f);
  ShowItem();
  PlayAni(*bird, Const::Bird::FALL, true);
  co_await Util::Delay(1);
  ShowResult();
}

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level12
