#include "game/const/Bird.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level16 {

namespace {

constexpr float kSpeedEagle = 4;
constexpr float kSpeedBird = 2;

}  // namespace

// The boy screams on the height. Pass: an eagle flies off and the level is won. Fail: a small bird
// flies into a wind and falls away; the result shows without a mark on the bar or the cards.
class Wave3 : public BoyWave {
  eng::Task Introduction() override {
    co_await RunIn(Boy::M20::RUN, flagStopBoyRun, kSpeedBoyRun);
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M26::FALL, true);
    ShowOption();
  }

  // The result comes 1 s into the fall, whether or not the bird is down.
  eng::Task BirdFalls() {
    PlayAni(*bird, Const::Bird::FALL, true);
    MoveTo(*bird, *flagStopBirdFlyOut, kSpeedBird);
    co_await Util::Delay(1);
    ShowResult();
  }

  eng::Task PassSequence() override {
    TurnInto(*eagle);
    co_await Util::Delay(1);
    co_await EndAt(eagle, flagStopEagleFly, kSpeedEagle);
  }

  // No ShowItem: the result comes without a mark and without the fail sound.
  eng::Task FailSequence() override {
    TurnInto(*bird);
    MoveTo(*bird, *flagStopBirdFly, kSpeedBird, [this] { BirdFalls(); });
    co_await Util::Delay(0.5f);
    Show(*wind);
  }

  ENG_OBJECTS(eagle, bird, wind, flagStopBoyRun, flagStopEagleFly, flagStopBirdFly, flagStopBirdFlyOut);
};

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level16
