#include "game/levels/level12/Wave1.h"

#include <string>

#include "game/const/Boy2.h"
#include "game/const/Mantis.h"
#include "game/waves/Util.h"

namespace Map2::Level12 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCameraRunOut = 3;

}  // namespace

void Wave1::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagTrap, kSpeedBoyRun, [this] { Caught(); });
}

eng::Task Wave1::Caught() {
  PlayAni(*boy, Boy::M24::BE_TRAPPED_1, false);
  co_await Util::Delay(0.35f);
  PlayAni(*boy, Boy::M24::BE_TRAPPED_2, true);
  co_await Util::Delay(1.5f);
  ShowOption();
}

eng::Task Wave1::PassSequence() {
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

eng::Task Wave1::StuckInMud() {
  Util::SetAni(*boy, std::string(Boy::M25::IDLE), true, 0, 1);
  co_await Util::Delay(1);
  ShowOption();
}

eng::Task Wave1::FailSequence() {
  TurnInto(*elephant, 1, 1);
  ShowItem();
  co_await Util::Delay(2);
  ShowResult();
}

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level12
