#pragma once
#include <string_view>
#include <vector>

#include "game/waves/WaveMap.h"

namespace Map2::Level3 {

// The only wave of Level 3. The boy runs in with the camera, stops in fear and a wall closes the
// way back; then the cards show. Pass: the gorilla shouts and climbs while the side walls creep in,
// and the door above falls away. Fail: the turtle curls up while the side walls close in fast.
//
// Every move is a WaveMap::Move routine; the sequences are detached tasks.
class Wave1 : public WaveMap {
 protected:
  // Checks what the content field declarations cannot: list lengths and components the sequences use.
  void Awake() override;
  // The run-in: camera and boy, then the wall, then the cards.
  void Start() override;

 private:
  eng::Task PreparePlay();
  eng::Task BoyStopped();
  // Starts both side walls towards their flags at speedWallMove / decrease.
  void MoveWall(float decrease);

  eng::Task PassSequence() override;
  eng::Task FailSequence() override;

  eng::Field<float> speedBoyRun{this, "speedBoyRun", 1.5f};
  eng::Field<float> speedWallMove{this, "speedWallMove", 1.5f};
  ENG_OBJECTS(boy, gorilla, turtle, wall, wallLeft, wallRight, door, flagStopCameraMove, flagStopBoyRun);
  ENG_OBJECTS(flagStopWallMove, flagStopWallLeftMove, flagStopWallRightMove);
};

}  // namespace Map2::Level3
