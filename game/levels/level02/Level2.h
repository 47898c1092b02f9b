#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level2 {

// Level 2: a LevelMap with its single wave (Wave1) and the default breathing flags.
class Level2 : public LevelMap {};

}  // namespace Map2::Level2
