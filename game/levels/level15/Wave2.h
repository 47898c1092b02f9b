#pragma once
#include <string>

#include "engine/math/Vec.h"
#include "game/const/Dolphin.h"
#include "game/const/Rabit.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level15 {

// The boy runs in and stops. Pass: a rabbit hops away with the camera following; the boy takes its
// place and runs on to wave 3, where a dragon is heard. Fail: a dolphin swims off and dies.
class Wave2 : public BoyWave {
  static constexpr float kSpeedRabitJump = 3.5f;
  static constexpr float kRabitHopTimeScale = 0.5f;
  static constexpr float kSpeedDolphin = 4;

  eng::Task Introduction() override {
    Hide(*tree);
    co_await RunIn(Boy::M20::RUN, flagStopBoyRun, kSpeedBoyRun);
    PlayAni(*boy, Boy::M27::IDLE, true);
    ShowOption();
  }
  // The rabbit's hop while isRabitJump is set.
  // A step in the plane that leaves the rabbit at depth 0; the hop ends when the whole position,
  // depth included, meets the flag's, so the flag stands at depth 0.
  void Tick(float dt) override {
    if (!isRabitJump) return;
    const eng::Vec3 at = rabit->Position(), to = flagStopRabitJumpOut->Position();
    const eng::Vec3 step = eng::MoveTowards({at.x, at.y, 0}, {to.x, to.y, 0}, kSpeedRabitJump * dt);
    rabit->SetPosition(step);
    if (eng::SamePoint(rabit->Position(), to)) isRabitJump = false;
  }

  // The boy takes the rabbit's place wherever its hop has got to.
  eng::Task IntoWaveThree() {
    NextWave();
    BackToBoy(*rabit);
    MoveTo(*boy, *flagStopBoyRunNextWave, kSpeedBoyRun, [this] {
      PlayOwnSound(*dragon);
      PlayAni(*boy, Boy::M20::AFRAID, true);
    });
    co_await Reach(&MainCamera(), flagStopCameraMoveNextWave, kSpeedCamera);
    ShowOption();
  }

  void OnPass() override {
    TurnInto(*rabit);
    Util::SetAni(*rabit, std::string(Const::Rabit::RUN2), true, -1, kRabitHopTimeScale);
    isRabitJump = true;
    ShowItem();
    MoveTo(MainCamera(), *flagStopCameraMoveWithRabit, kSpeedCamera, [this] { IntoWaveThree(); });
  }

  eng::Task FailSequence() override {
    TurnInto(*dolphin);
    co_await Util::Delay(1);
    MoveTo(*dolphin, *flagStopDolphinSwim, kSpeedDolphin,
           [this] { EndWith(*dolphin, Const::Dolphin::DIE, true, 2); });
    MoveTo(MainCamera(), *flagStopCameraMoveDolphin, kSpeedDolphin);
  }

  ENG_OBJECTS(rabit, dolphin, tree, dragon, flagStopBoyRun);
  ENG_OBJECTS(flagStopDolphinSwim, flagStopCameraMoveDolphin, flagStopRabitJumpOut);
  ENG_OBJECTS(flagStopCameraMoveWithRabit, flagStopBoyRunNextWave, flagStopCameraMoveNextWave);
  eng::Field<bool> isRabitJump{this, "isRabitJump", false};
};

}  // namespace Map2::Level15
