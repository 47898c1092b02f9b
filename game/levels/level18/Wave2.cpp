#include "game/const/Monkey.h"
#include "game/effects/BackgroundInfinite.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level18 {

namespace {

using Monkey = Const::Monkey;

}  // namespace

// The aircraft flies in at the boy. Pass: a flying dinosaur flies off, the sky starts scrolling
// and the aircraft turns and follows. Fail: a monkey jumps into the beams and falls.
class Wave2 : public BoyWave {
  eng::Task Introduction() override {
    PlayAni(*boy, Boy::M20::AFRAID, true);
    Util::SetTurnBack(*boy, 180);
    PlaceBoyAndCamera();
    Show(*airplane);
    co_await Reach(airplane, flagStopAirplaneFly, 2);
    ShowOption();
  }

  eng::Task DinoArrived() {
    NextWave();
    Need<BackgroundInfinite>(*background).Move();
    Util::SetTurnBack(*airplane, 180);
    co_await Reach(airplane, flagStopAirplaneFlyNextWave, 4);
    ShowOption();
  }

  void OnPass() override {
    TurnInto(*dino);
    ShowItem();
    MoveTo(*dino, *flagStopDinoFlyNextWave, 4, [this] { DinoArrived(); });
    MoveTo(MainCamera(), *flagStopCameraMoveNextWave, 4);
  }

  // No reveal here: the popup comes without the marks and the fail sound.
  eng::Task FailSequence() override {
    TurnInto(*monkey);
    co_await Util::Delay(1);
    PlayAni(*monkey, Monkey::JUMP1, false);
    co_await Util::Delay(0.3f);
    MoveTo(*monkey, *flagStopMonkeyJump, 2);
    PlayAni(*monkey, Monkey::JUMP2, false);
    co_await Util::Delay(0.1f);
    Show(*laser1);
    Show(*laser2);
    PlayAni(*monkey, Monkey::DIE_BLACK, false);
    co_await Util::Delay(0.1f);
    Hide(*laser1);
    Hide(*laser2);
    PlayAni(*monkey, Monkey::DIE_BLACK2, false);
    SetGravity(*monkey, 2);
    co_await Util::Delay(1);
    ShowResult();
  }

  ENG_OBJECTS(dino, monkey, airplane, laser1, laser2, background);
  ENG_OBJECTS(flagStopAirplaneFly, flagStopDinoFlyNextWave, flagStopCameraMoveNextWave);
  ENG_OBJECTS(flagStopAirplaneFlyNextWave, flagStopMonkeyJump);
};

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level18
