#pragma once
#include <stdexcept>
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "game/const/Gorilla.h"
#include "game/const/Turtle.h"
#include "game/waves/WaveMap.h"

namespace Map2::Level3 {

// The only wave of Level 3. The boy runs in with the camera, stops in fear and a wall closes the
// way back; then the cards show. Pass: the gorilla shouts and climbs while the side walls creep in,
// and the door above falls away. Fail: the turtle curls up while the side walls close in fast.
//
// Every move is a WaveMap::Move routine; the sequences are detached tasks.
class Wave1 : public WaveMap {
  // The door's body stays put (gravity scale 0) until the gorilla has climbed to it.
  static constexpr float kDoorGravityScale = 3;
  static constexpr float kGorillaTilt = -25;
  // The side walls creep in after the right answer and close in fast after the wrong one.
  static constexpr float kWallSlowdownPass = 20;
  static constexpr float kWallSlowdownFail = 4;

  // Checks what the content field declarations cannot: list lengths and components the sequences use.
  void Awake() override {
    const std::string where = "Level 3 wave on '" + object().Name() + "': ";
    if (!door->GetComponent<eng::Rigidbody2D>())
      throw std::logic_error(where + "the door has no Rigidbody2D");
  }
  // The run-in: camera and boy, then the wall, then the cards.
  void Start() override { PreparePlay(); }

  eng::Task PreparePlay() {
    MoveTo(MainCamera(), *flagStopCameraMove, speedBoyRun);
    co_await Reach(boy, flagStopBoyRun, speedBoyRun);
    BoyStopped();
  }

  eng::Task BoyStopped() {
    PlayAni(*boy, Const::Boy2::M20::AFRAID, true);
    co_await Reach(wall, flagStopWallMove, speedWallMove);
    ShowOption();
  }
  // Starts both side walls towards their flags at speedWallMove / decrease.
  void MoveWall(float decrease) {
    MoveTo(*wallLeft, *flagStopWallLeftMove, speedWallMove / decrease);
    MoveTo(*wallRight, *flagStopWallRightMove, speedWallMove / decrease);
  }

  eng::Task PassSequence() override {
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

  eng::Task FailSequence() override {
    MoveWall(kWallSlowdownFail);
    TurnInto(*turtle);
    PlayAni(*turtle, Const::Turtle::GATHER, false);
    co_await Util::Delay(0.3f);
    PlayAni(*turtle, Const::Turtle::RING, true);
    co_await Util::Delay(3);
    co_await EndWith(*turtle, Const::Turtle::BREAK, false, 2);
  }

  eng::Field<float> speedBoyRun{this, "speedBoyRun", 1.5f};
  eng::Field<float> speedWallMove{this, "speedWallMove", 1.5f};
  ENG_OBJECTS(boy, gorilla, turtle, wall, wallLeft, wallRight, door, flagStopCameraMove, flagStopBoyRun);
  ENG_OBJECTS(flagStopWallMove, flagStopWallLeftMove, flagStopWallRightMove);
};

}  // namespace Map2::Level3
