#include "game/levels/level14/Wave3.h"

#include <string>

#include "game/const/Boy2.h"
#include "game/const/Elephant.h"
#include "game/const/Rabit.h"
#include "game/waves/Util.h"

namespace Map2::Level14 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;

}  // namespace

void Wave3::Fields(eng::FieldList<Wave3>& f) {
  f.Require("boy", &Wave3::boy);
  f.Require("rabit", &Wave3::rabit);
  f.Require("elephant", &Wave3::elephant);
  f.Require("flagBoyPosition", &Wave3::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave3::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave3::flagStopBoyRun);
  f.Require("flagStopCameraMove", &Wave3::flagStopCameraMove);
  f.Require("flagStopBoyRunOut", &Wave3::flagStopBoyRunOut);
}

// The boy runs with the animation his object starts with.
void Wave3::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { Util::SetAni(*boy, std::string(Boy::M214::IDLE), true, 0, 1); });
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedCamera, [this] { ShowOption(); });
}

void Wave3::OnPass() { PassSequence(); }

void Wave3::OnFail() { FailSequence(); }

void Wave3::ShowBoy() { TurnInto({&*boy, &*rabit, &*elephant}, *boy, 1); }

void Wave3::ShowRabit() { TurnInto({&*boy, &*rabit, &*elephant}, *rabit, 1); }

void Wave3::ShowElephant() { TurnInto({&*boy, &*rabit, &*elephant}, *elephant, 1); }

eng::Task Wave3::PassSequence() {
  ShowItem();
  PlaceAt(*elephant, *boy);
  ShowElephant();
  Util::SetAni(*elephant, std::string(Const::Elephant::TREE), false, 0, 1);
  co_await Util::Delay(2);
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunOut, kSpeedBoyRun, [this] { ShowResult(); });
}

eng::Task Wave3::FailSequence() {
  ShowItem();
  PlaceAt(*rabit, *boy);
  Util::SetAni(*rabit, std::string(Const::Rabit::TREE), true, 0, 1);
  ShowRabit();
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level14
