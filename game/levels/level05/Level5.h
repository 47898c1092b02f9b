#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level5 {

// Level 5: a LevelMap with its single wave (Wave1) and the default breathing flags.
class Level5 : public LevelMap {};

}  // namespace Map2::Level5
