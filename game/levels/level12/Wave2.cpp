#include "game/levels/level12/Wave2.h"

#include <string>

#include "game/const/Boy2.h"
#include "game/const/Dino.h"
#include "game/const/Kangaroo.h"
#include "game/waves/Util.h"

namespace Map2::Level12 {

namespace {

using Boy = Const::Boy2;

constexpr float kSpeedBoyRun = 2;
constexpr float kSpeedDinoWalk = 2;
constexpr float kSpeedKangarooSink = 0.5f;

}  // namespace

void Wave2::Start() {
  if (!IsCurrentWave()) return;
  PlaceAt(*boy, *flagBoyPosition);
  PlaceAt(MainCamera(), *flagCameraPosition);
  MoveTo(*boy, *flagStopBoyRun, kSpeedBoyRun, [this] { StuckInMud(); });
  MoveTo(MainCamera(), *flagStopCameraMove, kSpeedBoyRun);
}

eng::Task Wave2::StuckInMud() {
  Util::SetAni(*boy, std::string(Boy::M25::IDLE), true, 0, 1);
  co_await Util::Delay(1);
  ShowOption();
}

// The camera follows the dinosaur to a flag level with the dinosaur's; the shake keeps it from
// arriving until the shake stops, and it ends long before the jump into wave 3, so it never pulls
// the camera back.
eng::Task Wave2::PassSequence() {
  TurnInto(*dino, 2);
  co_await Util::Delay(1);
  PlayAni(*dino, Const::Dino::WALK, true);
  ShakeCamera();
  MoveTo(*dino, *flagStopDinoWalk, kSpeedDinoWalk, [this] { DinoThrough(); });
  MoveTo(MainCamera(), *flagStopCameraMoveWithDino, kSpeedDinoWalk);
}

eng::Task Wave2::DinoThrough() {
  StopShakeCamera();
  PlayAni(*dino, Const::Dino::IDLE, false);
  co_await Util::Delay(1);
  ShowItem();
  PlaceAt(*boy, *dino);
  TurnInto(*boy);
  PlayAni(*boy, Boy::M20::RUN, true);
  NextWave();
  MoveTo(*boy, *flagStopBoyRunOut, kSpeedBoyRun, [this] { BoyFell(); });
  co_await Util::Delay(2);
  PlaceAt(MainCamera(), *flagCameraPositionNextWave);
}

void Wave2::BoyFell() {
  Play(AUDIOS::SCREAM);
  PlayAni(*boy, Boy::M26::FALL, true);
  ShowOption();
}

eng::Task Wave2::FailSequence() {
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

const eng::Registered<Wave2> registered;

}  // namespace Map2::Level12
