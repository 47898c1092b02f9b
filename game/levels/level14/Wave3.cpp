#include <string>

#include "game/const/Elephant.h"
#include "game/const/Rabit.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level14 {

namespace {

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;

}  // namespace

// The boy stands before a tree. Pass: he becomes an elephant at the tree, then runs off as the boy
// and the level is won. Fail: he becomes a rabbit at the tree.
class Wave3 : public WaveMap {
  // The boy runs with the animation his object starts with.
  eng::Task Introduction() override {
    PlaceAt(*boy, *flagBoyPosition);
    PlaceAt(MainCamera(), *flagCameraPosition);
    MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun,
           [this] { Util::SetAni(*boy, std::string(Boy::M214::IDLE), true, 0, 1); });
    co_await Reach(&MainCamera(), flagStopCameraMove, kSpeedCamera);
    ShowOption();
  }

  eng::Task PassSequence() override {
    ShowItem();
    PlaceAt(*elephant, *boy);
    TurnInto(*elephant);
    Util::SetAni(*elephant, std::string(Const::Elephant::TREE), false, 0, 1);
    co_await Util::Delay(2);
    TurnInto(*boy);
    PlayAni(*boy, Boy::M20::RUN, true);
    co_await Reach(boy, flagStopBoyRunOut, kSpeedBoyRun);
    ShowResult();
  }

  eng::Task FailSequence() override {
    ShowItem();
    PlaceAt(*rabit, *boy);
    Util::SetAni(*rabit, std::string(Const::Rabit::TREE), true, 0, 1);
    TurnInto(*rabit);
    co_await Util::Delay(2);
    ShowResult();
  }

  ENG_OBJECTS(boy, rabit, elephant, flagBoyPosition, flagCameraPosition, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopBoyRunOut);
};

const eng::Registered<Wave3> registered;

}  // namespace Map2::Level14
