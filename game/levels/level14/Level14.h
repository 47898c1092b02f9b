#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level14 {

// Level 14: the breaking bridge (Wave1), the carnivorous plant (Wave2) and the tree (Wave3); the
// breathing flags keep their defaults.
class Level14 : public LevelMap {};

}  // namespace Map2::Level14
