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

eng::Task Wave3::PassSequence() {
  TurnInto(*eagle);
  co_await Util::Delay(1);
  ShowItem();
  co_await Reach(eagle, flagStopEagleFly, kSpeedEagle);
  ShowResult();
}

// No ShowItem: the result comes without a mark and without the fail sound.
eng::Task Wave3::FailSequence() {
  TurnInto(*bird);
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

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level16
