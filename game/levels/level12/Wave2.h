#pragma once
#include <string>

#include "game/const/Dino.h"
#include "game/const/Kangaroo.h"
#include "game/waves/BoyWave.h"

namespace Map2::Level12 {

// The boy is stuck in the mud. Pass: a dinosaur stamps through it with the camera shaking, and the
// boy runs on to the cliff, screams and falls (wave 3). Fail: a kangaroo jumps, dies and sinks.
class Wave2 : public BoyWave {
  static constexpr float kSpeedDinoWalk = 2;
  static constexpr float kSpeedKangarooSink = 0.5f;

  // The introduction, when the level is entered at this wave.
  void Start() override {
    if (!IsCurrentWave()) return;
    PlaceBoyAndCamera();
    MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { StuckInMud(); });
    MoveTo(MainCamera(), *flagStopCameraMove, kSpeedBoyRun);
  }

  eng::Task StuckInMud() {
    Util::SetAni(*boy, std::string(Boy::M25::IDLE), true, 0, 1);
    co_await Util::Delay(1);
    ShowOption();
  }

  // The camera follows the dinosaur to a flag level with the dinosaur's; the shake keeps it from
  // arriving until the shake stops, and it ends long before the jump into wave 3, so it never pulls
  // the camera back.
  eng::Task PassSequence() override {
    TurnInto(*dino, 2);
    co_await Util::Delay(1);
    PlayAni(*dino, Const::Dino::WALK, true);
    ShakeCamera();
    MoveTo(*dino, *flagStopDinoWalk, kSpeedDinoWalk, [this] { DinoThrough(); });
    MoveTo(MainCamera(), *flagStopCameraMoveWithDino, kSpeedDinoWalk);
  }

  eng::Task DinoThrough() {
    StopShakeCamera();
    PlayAni(*dino, Const::Dino::IDLE, false);
    co_await Util::Delay(1);
    ShowItem();
    BackToBoy(*dino);
    NextWave();
    MoveTo(*boy, *flagStopBoyRunOut, kSpeedBoyRun, [this] { BoyFell(); });
    co_await Util::Delay(2);
    PlaceAt(MainCamera(), *flagCameraPositionNextWave);
  }

  void BoyFell() {
    Play(AUDIOS::SCREAM);
    PlayAni(*boy, Boy::M26::FALL, true);
    ShowOption();
  }

  eng::Task FailSequence() override {
    TurnInto(*kangaroo);
    co_await Util::Delay(0.5f);
    PlayAni(*kangaroo, Const::Kangaroo::JUMP, false);
    co_await Util::Delay(1);
    ShowItem();
    PlayAni(*kangaroo, Const::Kangaroo::DIE, true);
    MoveTo(*kangaroo, *flagStopKangarooMove, kSpeedKangarooSink);
    co_await Util::Delay(3);
    ShowResult();
  }

  ENG_OBJECTS(dino, kangaroo, flagStopBoyRun, flagStopCameraMove);
  ENG_OBJECTS(flagStopDinoWalk, flagStopCameraMoveWithDino, flagStopBoyRunOut, flagCameraPositionNextWave);
  ENG_OBJECTS(flagStopKangarooMove);
};

}  // namespace Map2::Level12
