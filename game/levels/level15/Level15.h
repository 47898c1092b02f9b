#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level15 {

// Level 15: the falling tree top (Wave1), the dragon heard ahead (Wave2) and its fire (Wave3); the
// breathing flags keep their defaults.
class Level15 : public LevelMap {};

}  // namespace Map2::Level15
