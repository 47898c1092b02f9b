#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level20 {

// Level 20, the last of the map: the lasers (Wave1), the guards and their net (Wave2), the guard
// and the doctor (Wave3); the breathing flags keep their defaults.
class Level20 : public LevelMap {};

}  // namespace Map2::Level20
