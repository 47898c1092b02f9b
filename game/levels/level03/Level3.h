#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level3 {

// Level 3: its single wave is Wave1; the breathing flags keep their defaults.
class Level3 : public LevelMap {};

}  // namespace Map2::Level3
