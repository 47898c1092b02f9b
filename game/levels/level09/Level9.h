#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level9 {

// Level 9: the shark machines in the water (Wave1), the three guards (Wave2), the laser gate
// between two columns (Wave3); the breathing flags keep their defaults.
class Level9 : public LevelMap {};

}  // namespace Map2::Level9
