#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level4 {

// Level 4: a LevelMap with its single wave (Wave1) and the default breathing flags.
class Level4 : public LevelMap {};

}  // namespace Map2::Level4
