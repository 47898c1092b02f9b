#pragma once
#include <string>

#include "engine/skeleton/SkeletonAnimator.h"
#include "game/const/Carnivorous.h"
#include "game/const/Rabit.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level14 {

// The boy meets a carnivorous plant. Pass: a rabbit runs to the plant and is swallowed, eats its
// way out, the plant dies, the rabbit drops and the boy runs on to the tree of wave 3. Fail: the
// plant eats a wolf.
class Wave2 : public BoyWave {
  using Rabit = Const::Rabit;
  using Plant = Const::Carnivorous;

  static constexpr float kSpeedCameraEntry = 1;
  static constexpr float kSpeedRabitRun = 1;
  static constexpr float kSpeedIntoWave3 = 2;
  // Inside the plant the rabbit is drawn behind it.
  static constexpr int kOrderSwallowed = 0;

  eng::Task Introduction() override {
    co_await RunIn(Boy::M20::RUN, *flagStopBoyRun, kSpeedBoyRun, flagStopCameraMove, kSpeedCameraEntry,
                   [this] { PlayAni(*boy, Boy::M211::IDLE, true); });
    ShowOption();
  }

  eng::Task PassSequence() override {
    TurnInto(*rabit, 0);
    Util::SetAniDefault(*rabit);
    co_await Util::Delay(1);
    PlayAni(*rabit, Rabit::RUN, true);
    co_await Reach(rabit, flagStopRabitRun, kSpeedRabitRun);
    co_await Swallowed();
  }

  eng::Task Swallowed() {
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

  eng::Task FailSequence() override {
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

  ENG_OBJECTS(wolf, rabit, carnivorous, flagStopBoyRun, flagStopCameraMove, flagStopRabitRun);
  ENG_OBJECTS(flagRabitInCarnivorousPosition, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
};

}  // namespace Map2::Level14
