#include "game/levels/level14/Wave2.h"

#include <string>

#include "engine/skeleton/SkeletonAnimator.h"
#include "game/const/Boy2.h"
#include "game/const/Carnivorous.h"
#include "game/const/Rabit.h"
#include "game/waves/Util.h"

namespace Map2::Level14 {

namespace {

using Boy = Const::Boy2;
using Rabit = Const::Rabit;
using Plant = Const::Carnivorous;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedCameraEntry = 1;
constexpr float kSpeedRabitRun = 1;
constexpr float kSpeedIntoWave3 = 2;
// Inside the plant the rabbit is drawn behind it.
constexpr int kOrderSwallowed = 0;

}  // namespace

eng::Task Wave2::Introduction() {
  PlaceAt(MainCamera(), *flagCameraPosition);
  PlaceAt(*boy, *flagBoyPosition);
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { PlayAni(*boy, Boy::M211::IDLE, true); });
  co_await Reach(&MainCamera(), flagStopCameraMove, kSpeedCameraEntry);
  ShowOption();
}

eng::Task Wave2::PassSequence() {
  TurnInto(*rabit, 0);
  Util::SetAniDefault(*rabit);
  co_await Util::Delay(1);
  PlayAni(*rabit, Rabit::RUN, true);
  co_await Reach(rabit, flagStopRabitRun, kSpeedRabitRun);
  co_await Swallowed();
}

eng::Task Wave2::Swallowed() {
  PlayAni(*rabit, Rabit::AFRAID, true);
  co_await Util::Delay(1);
  PlayAni(*carnivorous, Plant::EAT, false);
  co_await Util::Delay(0.3f);
  Need<eng::SkeletonAnimator>(*rabit).SetOrder(kOrderSwallowed);
  PlayAni(*rabit, Rabit::IDLE, true);
  Hide(*rabit);
  co_await Util::Delay(0.5f);
  PlayAni(*carnivorous, Plant::CHEW, true);
  co_await Util::Delay(0.5f);
  PlaceAt(*rabit, *flagRabitInCarnivorousPosition);
  Show(*rabit);
  PlayAni(*rabit, Rabit::EAT, true);
  PlayAni(*carnivorous, Plant::DIE, false);
  ShowItem();
  co_await Util::Delay(1);
  SetGravity(*rabit, 1);
  co_await Util::Delay(1);
  PlaceAt(*boy, *rabit);
  TurnInto(*boy);
  NextWave();
  PlayAni(*boy, Boy::M20::RUN, true);
  MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedIntoWave3,
         [this] { Util::SetAni(*boy, std::string(Boy::M214::IDLE), true, 0, 1); });
  co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedIntoWave3);
  SetGravity(*rabit, 0);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
  TurnInto(*wolf);
  co_await Util::Delay(1);
  PlayAni(*carnivorous, Plant::EAT, false);
  co_await Util::Delay(0.5f);
  Hide(*wolf);
  PlayAni(*carnivorous, Plant::CHEW, true);
  ShowItem();
  co_await Util::Delay(2);
  ShowResult();
}

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level14
