#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level7 {

// Level 7: Wave1 in the room of the laser gun, then Wave2 in the smoke; the breathing flags keep
// their defaults.
class Level7 : public LevelMap {};

}  // namespace Map2::Level7
