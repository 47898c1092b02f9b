#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level1 {

// Level 1: a LevelMap with its single wave (Wave1) and the default breathing flags.
class Level1 : public LevelMap {};

}  // namespace Map2::Level1
