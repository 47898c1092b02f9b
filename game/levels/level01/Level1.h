#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level1 {

// Level 1: its single wave is Wave1; the breathing flags keep their defaults.
class Level1 : public LevelMap {};

}  // namespace Map2::Level1
