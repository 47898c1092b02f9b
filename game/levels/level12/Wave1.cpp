#include <string>

#include "game/const/Mantis.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level12 {

namespace {

constexpr float kSpeedCameraRunOut = 3;

}  // namespace

// The boy runs into a snare and is caught; then the cards show. Pass: a mantis cuts him free and
// he runs on into the mud, where the wave-2 cards show. Fail: an elephant, still caught.
class Wave1 : public BoyWave {
  eng::Task Introduction() override {
    co_await RunIn(flagTrap, kSpeedBoyRun);
    Caught();
  }

  eng::Task Caught() {
    PlayAni(*boy, Boy::M24::BE_TRAPPED_1, false);
    co_await Util::Delay(0.35f);
    PlayAni(*boy, Boy::M24::BE_TRAPPED_2, true);
    co_await Util::Delay(1.5f);
    ShowOption();
  }

  eng::Task PassSequence() override {
    TurnInto(*mantis, 1, 1);
    co_await Util::Delay(0.5f);
    ShowItem();
    PlayAni(*mantis, Const::Mantis::CUT_ROPE, false);
    co_await Util::Delay(1.5f);
    TurnInto(*boy);
    Util::SetAni(*boy, std::string(Boy::M20::RUN_SMILE), true, 0, 1);
    NextWave();
    MoveTo(*boy, *flagStopBoyRunOut, kSpeedBoyRun, [this] { StuckInMud(); });
    MoveTo(MainCamera(), *flagStopCameraMoveWithBoyRunOut, kSpeedCameraRunOut);
  }

  eng::Task FailSequence() override {
    TurnInto(*elephant, 1, 1);
    ShowItem();
    co_await Util::Delay(2);
    ShowResult();
  }

  eng::Task StuckInMud() {
    Util::SetAni(*boy, std::string(Boy::M25::IDLE), true, 0, 1);
    co_await Util::Delay(1);
    ShowOption();
  }

  ENG_OBJECTS(elephant, mantis, flagTrap, flagStopBoyRunOut, flagStopCameraMoveWithBoyRunOut);
};

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level12
