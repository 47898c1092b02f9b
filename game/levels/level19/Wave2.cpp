#include "game/const/Security.h"
#include "game/const/Tiger.h"
#include "game/levels/level19/GateWave.h"

namespace Map2::Level19 {

// Two guards stand at their posts. Pass: a locust flies past them and the boy runs on to the gate,
// which opens for the robot. Fail: a tiger attacks and the guards shock it to death.
class Wave2 : public GateWave {
  eng::Task Introduction() override {
    PlaceAt(MainCamera(), *flagCameraPosition);
    MoveTo(MainCamera(), *flagStopCameraMove, 2);
    co_await Reach(security1, flagStopSecurity1Run, 2);
    PlayAni(*security1, Const::Security::IDLE, true);
    co_await Reach(security2, flagStopSecurity2Run, 2);
    PlayAni(*security2, Const::Security::IDLE, true);
    ShowOption();
  }

  eng::Task LocustArrived() {
    PlaceAt(*boy, *locust);
    TurnInto(*boy);
    NextWave();
    PlayAni(*boy, Boy::M20::RUN, true);
    MoveTo(*boy, *flagStopBoyRunNextWave, 2, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
    co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, 5);
    OpenGate();
  }

  eng::Task PassSequence() override {
    TurnInto(*locust);
    co_await Util::Delay(1);
    ShowItem();
    co_await Reach(locust, flagStopLocustMove, 4);
    LocustArrived();
  }

  eng::Task FailSequence() override {
    TurnInto(*tiger);
    co_await Util::Delay(1);
    Play(AUDIOS::ELECTRIC, false, 1);
    PlayAni(*security1, Const::Security::ELECTRIC2, true);
    PlayAni(*security2, Const::Security::ELECTRIC, true);
    PlayAni(*tiger, Const::Tiger::ATTACK, false);
    co_await Util::Delay(1);
    ShowItem();
    PlayAni(*tiger, Const::Tiger::DIE, false);
    Show(*electric);
    co_await Util::Delay(1);
    ShowResult();
  }

  ENG_OBJECTS(boy, locust, tiger, security1, security2, electric, flagCameraPosition, flagStopCameraMove);
  ENG_OBJECTS(flagStopSecurity1Run, flagStopSecurity2Run, flagStopLocustMove, flagStopBoyRunNextWave);
  ENG_OBJECTS(flagStopCameraMoveNextWave);
};

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level19
