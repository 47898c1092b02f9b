#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level17 {

// Level 17: three waves at an airfield, from the guards' aircraft to its rockets; the breathing
// flags keep their defaults.
class Level17 : public LevelMap {};

}  // namespace Map2::Level17
