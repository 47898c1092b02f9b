#pragma once
#include "game/waves/LevelMap.h"

namespace Map2::Level18 {

// Level 18: three waves between laser beams and an aircraft, the last two over an endless sky;
// the breathing flags keep their defaults.
class Level18 : public LevelMap {};

}  // namespace Map2::Level18
