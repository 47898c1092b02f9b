#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level11 {

// Level 11: lost in the wild (Wave1), the windy pass (Wave2), hungry (Wave3); the breathing flags
// keep their defaults.
class Level11 : public LevelMap {};

}  // namespace Map2::Level11
