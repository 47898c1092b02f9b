#include "game/levels/level15/Wave2.h"

#include <string>

#include "engine/math/Vec.h"
#include "game/const/Boy2.h"
#include "game/const/Dolphin.h"
#include "game/const/Rabit.h"
#include "game/waves/Util.h"

namespace Map2::Level15 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCamera = 2;
constexpr float kSpeedRabitJump = 3.5f;
constexpr float kRabitHopTimeScale = 0.5f;
constexpr float kSpeedDolphin = 4;

}  // namespace

void Wave2::Fields(eng::FieldList<Wave2>& f) {
  f.Require("boy", &Wave2::boy);
  f.Require("rabit", &Wave2::rabit);
  f.Require("dolphin", &Wave2::dolphin);
  f.Require("tree", &Wave2::tree);
  f.Require("dragon", &Wave2::dragon);
  f.Require("flagBoyPosition", &Wave2::flagBoyPosition);
  f.Require("flagCameraPosition", &Wave2::flagCameraPosition);
  f.Require("flagStopBoyRun", &Wave2::flagStopBoyRun);
  f.Require("flagStopDolphinSwim", &Wave2::flagStopDolphinSwim);
  f.Require("flagStopCameraMoveDolphin", &Wave2::flagStopCameraMoveDolphin);
  f.Require("flagStopRabitJumpOut", &Wave2::flagStopRabitJumpOut);
  f.Require("flagStopCameraMoveWithRabit", &Wave2::flagStopCameraMoveWithRabit);
  f.Require("flagStopBoyRunNextWave", &Wave2::flagStopBoyRunNextWave);
  f.Require("flagStopCameraMoveNextWave", &Wave2::flagStopCameraMoveNextWave);
  f.Add("isRabitJump", &Wave2::isRabitJump);
}

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  Hide(*tree);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] {
    PlayAni(*boy, Boy::M27::IDLE, true);
    ShowOption();
  });
}

// A step in the plane that leaves the rabbit at depth 0; the hop ends when the whole position,
// depth included, meets the flag's, so the flag stands at depth 0.
void Wave2::Tick(float dt) {
  if (!isRabitJump) return;
  const eng::Vec3 at = rabit->Position(), to = flagStopRabitJumpOut->Position();
  const eng::Vec3 step = eng::MoveTowards({at.x, at.y, 0}, {to.x, to.y, 0}, kSpeedRabitJump * dt);
  rabit->SetPosition(step);
  if (eng::SamePoint(rabit->Position(), to)) isRabitJump = false;
}

void Wave2::OnPass() { PassSequence(); }

void Wave2::OnFail() { FailSequence(); }

void Wave2::ShowBoy() { TurnInto({&*boy, &*rabit, &*dolphin}, *boy, 1); }

void Wave2::ShowRabit() { TurnInto({&*boy, &*rabit, &*dolphin}, *rabit, 1); }

void Wave2::ShowDolphin() { TurnInto({&*boy, &*rabit, &*dolphin}, *dolphin, 1); }

void Wave2::PassSequence() {
  ShowRabit();
  Util::SetAni(*rabit, std::string(Const::Rabit::RUN2), true, -1, kRabitHopTimeScale);
  isRabitJump = true;
  ShowItem();
  MoveTo(MainCamera(), *flagStopCameraMoveWithRabit, kSpeedCamera, [this] { IntoWaveThree(); });
}

// The boy takes the rabbit's place wherever its hop has got to.
void Wave2::IntoWaveThree() {
  NextWave();
  PlaceAt(*boy, *rabit);
  ShowBoy();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] {
    PlayOwnSound(*dragon);
    PlayAni(*boy, Boy::M20::AFRAID, true);
  });
  MoveTo(MainCamera(), *flagStopCameraMoveNextWave, kSpeedCamera, [this] { ShowOption(); });
}

eng::Task Wave2::FailSequence() {
  ShowDolphin();
  co_await Util::Delay(1);
  MoveTo(*dolphin, *flagStopDolphinSwim, kSpeedDolphin, [this] { DolphinDies(); });
  MoveTo(MainCamera(), *flagStopCameraMoveDolphin, kSpeedDolphin);
}

eng::Task Wave2::DolphinDies() {
  ShowItem();
  PlayAni(*dolphin, Const::Dolphin::DIE, true);
  co_await Util::Delay(2);
  ShowResult();
}

}  // namespace Map2::Level15
