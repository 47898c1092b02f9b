#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level4 {

// Level 4: its single wave is Wave1; the breathing flags keep their defaults.
class Level4 : public LevelMap {};

}  // namespace Map2::Level4
