#include "game/levels/level19/Wave2.h"

#include "game/const/Boy2.h"
#include "game/const/Security.h"
#include "game/const/Tiger.h"
#include "game/waves/Util.h"

namespace Map2::Level19 {

namespace {

using Boy = Const::Boy2;

}  // namespace

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(MainCamera(), *flagStopCameraMove, 2);
  MoveTo(*security1, *flagStopSecurity1Run, 2, [this] {
    PlayAni(*security1, Const::Security::IDLE, true);
    MoveTo(*security2, *flagStopSecurity2Run, 2, [this] {
      PlayAni(*security2, Const::Security::IDLE, true);
      ShowOption();
    });
  });
}

eng::Task Wave2::PassSequence() {
  TurnInto(*locust);
  co_await Util::Delay(1);
  ShowItem();
  co_await Reach(locust, flagStopLocustMove, 4);
  LocustArrived();
}

eng::Task Wave2::LocustArrived() {
  PlaceAt(*boy, *locust);
  TurnInto(*boy);
  NextWave();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, 2, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
  co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, 5);
  OpenGate();
}

eng::Task Wave2::FailSequence() {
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

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level19
