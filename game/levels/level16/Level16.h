#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level16 {

// Level 16: the shaking mountain (Wave1), the falling stones (Wave2) and the scream on the height
// (Wave3); the breathing flags keep their defaults. WaveDemo, a reduced Wave1, is in no level.
class Level16 : public LevelMap {};

}  // namespace Map2::Level16
