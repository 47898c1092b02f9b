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

eng::Task Wave2::Introduction() {
  Hide(*tree);
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  co_await Reach(boy, flagStopBoyRun, kSpeedBoyRun);
  PlayAni(*boy, Boy::M27::IDLE, true);
  ShowOption();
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

void Wave2::OnPass() {
  TurnInto(*rabit);
  Util::SetAni(*rabit, std::string(Const::Rabit::RUN2), true, -1, kRabitHopTimeScale);
  isRabitJump = true;
  ShowItem();
  MoveTo(MainCamera(), *flagStopCameraMoveWithRabit, kSpeedCamera, [this] { IntoWaveThree(); });
}

// The boy takes the rabbit's place wherever its hop has got to.
eng::Task Wave2::IntoWaveThree() {
  NextWave();
  PlaceAt(*boy, *rabit);
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] {
    PlayOwnSound(*dragon);
    PlayAni(*boy, Boy::M20::AFRAID, true);
  });
  co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCamera);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
  TurnInto(*dolphin);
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

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level15
