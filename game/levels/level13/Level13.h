#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level13 {

// Level 13: the river bank (Wave1), the water in the way (Wave2), lost in the dark (Wave3); the
// breathing flags keep their defaults.
class Level13 : public LevelMap {};

}  // namespace Map2::Level13
