#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level8 {

// Level 8: Wave1 at the cliff, then Wave2 before the fan; the breathing flags are all set (the
// defaults).
class Level8 : public LevelMap {};

}  // namespace Map2::Level8
