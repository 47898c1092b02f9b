#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level12 {

// Level 12: the snare (Wave1), the mud (Wave2), the fall at the cliff (Wave3); the breathing flags
// keep their defaults.
class Level12 : public LevelMap {};

}  // namespace Map2::Level12
