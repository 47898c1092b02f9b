#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level3 {

// Level 3: a LevelMap with its single wave (Wave1) and the default breathing flags.
class Level3 : public LevelMap {};

}  // namespace Map2::Level3
