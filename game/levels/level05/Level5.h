#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level5 {

// Level 5: its single wave is Wave1; the breathing flags keep their defaults.
class Level5 : public LevelMap {};

}  // namespace Map2::Level5
