#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level19 {

// Level 19: three waves in a guarded base, from the hologram to the robot at the gate; the
// breathing flags keep their defaults.
class Level19 : public LevelMap {};

}  // namespace Map2::Level19
