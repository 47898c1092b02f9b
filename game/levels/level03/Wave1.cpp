#include "game/levels/level03/Wave1.h"

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioController.h"
#include "game/const/Boy2.h"
#include "game/const/Common.h"
#include "game/const/Gorilla.h"
#include "game/const/Turtle.h"
#include "game/waves/Util.h"

namespace Map2::Level3 {

namespace {

using AUDIOS = Const::Common::AUDIOS;

// The door's body stays put (gravity scale 0) until the gorilla has climbed to it.
constexpr float kDoorGravityScale = 3;
constexpr float kGorillaTilt = -25;
// The side walls creep in after the right answer and close in fast after the wrong one.
constexpr float kWallSlowdownPass = 20;
constexpr float kWallSlowdownFail = 4;

}  // namespace

void Wave1::Awake() {
  const std::string where = "Level 3 wave on '" + object().Name() + "': ";
  if (!door->GetComponent<eng::Rigidbody2D>()) throw std::logic_error(where + "the door has no Rigidbody2D");
}

void Wave1::Start() { PreparePlay(); }

eng::Task Wave1::PreparePlay() {
  MoveTo(MainCamera(), *flagStopCameraMove, speedBoyRun);
  co_await Reach(boy, flagStopBoyRun, speedBoyRun);
  BoyStopped();
}

eng::Task Wave1::BoyStopped() {
  PlayAni(*boy, Const::Boy2::M20::AFRAID, true);
  co_await Reach(wall, flagStopWallMove, speedWallMove);
  ShowOption();
}

void Wave1::MoveWall(float decrease) {
  MoveTo(*wallLeft, *flagStopWallLeftMove, speedWallMove / decrease);
  MoveTo(*wallRight, *flagStopWallRightMove, speedWallMove / decrease);
}

eng::Task Wave1::PassSequence() {
  MoveWall(kWallSlowdownPass);
  Play(AUDIOS::GORILLA, false, 1);
  TurnInto(*gorilla);
  co_await Util::Delay(1);
  PlayAni(*gorilla, Const::Gorilla::SHOUT, true);
  co_await Util::Delay(2);
  ShowItem();
  PlayAni(*gorilla, Const::Gorilla::CLIMB, false);
  co_await Util::Delay(0.1f);
  Play(AUDIOS::DOOR, false, 1);
  SetGravity(*door, kDoorGravityScale);
  co_await Util::Delay(0.3f);
  Util::SetRotate(*gorilla, kGorillaTilt);
  Stop(AUDIOS::GORILLA);
  co_await Util::Delay(3);
  ShowResult();
}

eng::Task Wave1::FailSequence() {
  MoveWall(kWallSlowdownFail);
  TurnInto(*turtle);
  PlayAni(*turtle, Const::Turtle::GATHER, false);
  co_await Util::Delay(0.3f);
  PlayAni(*turtle, Const::Turtle::RING, true);
  co_await Util::Delay(3);
  ShowItem();
  PlayAni(*turtle, Const::Turtle::BREAK, false);
  co_await Util::Delay(2);
  ShowResult();
}

const eng::Registered<Wave1> registered;

}  // namespace Map2::Level3
