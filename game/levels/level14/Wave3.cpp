#include <string>

#include "game/const/Elephant.h"
#include "game/const/Rabit.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level14 {

// The boy stands before a tree. Pass: he becomes an elephant at the tree, then runs off as the boy
// and the level is won. Fail: he becomes a rabbit at the tree.
class Wave3 : public BoyWave {
  // The boy runs with the animation his object starts with.
  eng::Task Introduction() override {
    co_await RunIn(*flagStopBoyRun, kSpeedBoyRun, flagStopCameraMove, kSpeedCamera,
                   [this] { Util::SetAni(*boy, std::string(Boy::M214::IDLE), true, 0, 1); });
    ShowOption();
  }

  eng::Task PassSequence() override {
    ShowItem();
    PlaceAt(*elephant, *boy);
    TurnInto(*elephant);
    Util::SetAni(*elephant, std::string(Const::Elephant::TREE), false, 0, 1);
    co_await Util::Delay(2);
    co_await RunOff(flagStopBoyRunOut, kSpeedBoyRun);
  }

  eng::Task FailSequence() override {
    ShowItem();
    PlaceAt(*rabit, *boy);
    Util::SetAni(*rabit, std::string(Const::Rabit::TREE), true, 0, 1);
    TurnInto(*rabit);
    co_await Util::Delay(2);
    ShowResult();
  }

  ENG_OBJECTS(rabit, elephant, flagStopBoyRun, flagStopCameraMove, flagStopBoyRunOut);
};

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level14
