#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level6 {

// Level 6: Wave1 in the dark, then Wave2 after the fall; the breathing flags keep their defaults.
class Level6 : public LevelMap {};

}  // namespace Map2::Level6
