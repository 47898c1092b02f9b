#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level19 {

// The gate opening that ends wave 2's pass and starts wave 3: each wave opens its own gate and
// sends out its own robot, and the wave 3 cards show when the robot stands.
class GateWave : public WaveMap {
 protected:
  // The robot's loop sound and the gate's own source are left playing: both end with the level.
  eng::Task OpenGate();

  ENG_OBJECTS(gateGreen, gateRed, robot, flagStopRobotRun);
};

}  // namespace Map2::Level19
