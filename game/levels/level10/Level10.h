#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level10 {

// Level 10: the chase from the doctor (Wave1) past his robots (Wave2) to their shot (Wave3); the
// breathing flags keep their defaults.
class Level10 : public LevelMap {};

}  // namespace Map2::Level10
