#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level2 {

// Level 2: its single wave is Wave1; the breathing flags keep their defaults.
class Level2 : public LevelMap {};

}  // namespace Map2::Level2
