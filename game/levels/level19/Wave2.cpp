#include "game/levels/level19/Wave2.h"

#include "game/const/Boy2.h"
#include "game/const/Security.h"
#include "game/const/Tiger.h"
#include "game/waves/Util.h"

namespace Map2::Level19 {

namespace {

using Boy = Const::Boy2;

}  // namespace

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  GateFields(f);
  f.Require("boy", &Wave2::boy);
  f.Require("locust", &Wave2::locust);
  f.Require("tiger", &Wave2::tiger);
  f.Require("security1", &Wave2::security1);
  f.Require("security2", &Wave2::security2);
  f.Require("electric", &Wave2::electric);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagStopCameraMove", &Wave2::flagStopCameraMove);
  f.Require("flagStopSecurity1Run", &Wave2::flagStopSecurity1Run);
  f.Require("flagStopSecurity2Run", &Wave2::flagStopSecurity2Run);
  f.Require("flagStopLocustMove", &Wave2::flagStopLocustMove);
  f.Require("flagStopBoyRunNextWave", &Wave2::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave2::flagStopCameraMoveNextWave);
}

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

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::ShowBoy() { TurnInto({&*boy, &*locust, &*tiger}, *boy, 1); }

void Wave2::ShowLotust() { TurnInto({&*boy, &*locust, &*tiger}, *locust, 1); }

void Wave2::ShowTiger() { TurnInto({&*boy, &*locust, &*tiger}, *tiger, 1); }

eng::Task Wave2::PassSequence() {
  ShowLotust();
  co_await Util::Delay(1);
  ShowItem();
  MoveTo(*locust, *flagStopLocustMove, 4, [this] { LocustArrived(); });
}

void Wave2::LocustArrived() {
  PlaceAt(*boy, *locust);
  ShowBoy();
  NextWave();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, 2, [this] { PlayAni(*boy, Boy::M20::AFRAID, true); });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, 5, [this] { OpenGate(); });
}

eng::Task Wave2::FailSequence() {
  ShowTiger();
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

}  // namespace Map2::Level19
