#include "game/levels/level16/Wave3.h"

#include "game/const/Bird.h"
#include "game/const/Boy2.h"
#include "game/waves/Util.h"

namespace Map2::Level16 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedEagle = 4;
constexpr float kSpeedBird = 2;

}  // namespace

void Wave3::Fields(eng::FieldList<Wave3>& f) {
  f.Require("boy", &Wave3::boy);
  f.Require("eagle", &Wave3::eagle);
  f.Require("bird", &Wave3::bird);
  f.Require("wind", &Wave3::wind);
  f.Require("flagBoyPosition", &Wave3::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave3::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave3::flagStopBoyRun);
  f.Require("flagStopEagleFly", &Wave3::flagStopEagleFly);
  f.Require("flagStopBirdFly", &Wave3::flagStopBirdFly);
  f.Require("flagStopBirdFlyOut", &Wave3::flagStopBirdFlyOut);
}

void Wave3::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M26::FALL, true);
    ShowOption();
  });
}

void Wave3::OnPass() { PassSequence(); }

void Wave3::OnFail() { FailSequence(); }

void Wave3::ShowBoy() { TurnInto({&*boy, &*eagle, &*bird}, *boy, 1); }

void Wave3::ShowEagle() { TurnInto({&*boy, &*eagle, &*bird}, *eagle, 1); }

void Wave3::ShowBird() { TurnInto({&*boy, &*eagle, &*bird}, *bird, 1); }

eng::Task Wave3::PassSequence() {
  ShowEagle();
  co_await Util::Delay(1);
  ShowItem();
  MoveTo(*eagle, *flagStopEagleFly, kSpeedEagle, [this] { ShowResult(); });
}

// No ShowItem: the result comes without a mark and without the fail sound.
eng::Task Wave3::FailSequence() {
  ShowBird();
  MoveTo(*bird, *flagStopBirdFly, kSpeedBird, [this] { BirdFalls(); });
  co_await Util::Delay(0.5f);
  Show(*wind);
}

// The result comes 1 s into the fall, whether or not the bird is down.
eng::Task Wave3::BirdFalls() {
  PlayAni(*bird, Const::Bird::FALL, true);
  MoveTo(*bird, *flagStopBirdFlyOut, kSpeedBird);
  co_await Util::Delay(1);
  ShowResult();
}

}  // namespace Map2::Level16
