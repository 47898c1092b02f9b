#include "game/levels/level06/Wave2.h"

#include "engine/tween/ShakeParams.h"
#include "game/const/Boy2.h"
#include "game/waves/Util.h"

namespace Map2::Level6 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedSpiderWalk = 2;
// The fish leaps up and to the left: two forces along the wave's own up and right directions.
constexpr float kLeapUp = 150;
constexpr float kLeapRight = -100;
constexpr eng::ShakeParams kElectrified{.duration = 10, .strength = 0.1f, .vibrato = 10, .randomness = 90};

}  // namespace

eng::Task Wave2::Introduction() {
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagStopBoyRun, speedBoyRun, [this] {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M26::FALL, true);
  });
  co_await Reach(&MainCamera(), flagStopCameraMove, speedBoyRun);
  ShowOption();
}

eng::Task Wave2::PassSequence() {
  PlayAni(*boy, Boy::M20::JUMP_SPIDER, false);
  co_await Util::Delay(0.5f);
  TurnInto(*spider);
  co_await Util::Delay(0.5f);
  ShowItem();
  co_await Reach(spider, flagStopSpiderWalk, kSpeedSpiderWalk);
  ShowResult();
}

eng::Task Wave2::FailSequence() {
  ShowItem();
  TurnInto(*fish);
  Push(*fish, kLeapUp, kLeapRight);
  co_await Util::Delay(1);
  Play(AUDIOS::ELECTRIC);
  Show(*electric);
  Shake(*fish, kElectrified);
  co_await Util::Delay(1);
  ShowResult();
}

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level6
