/*
 * Registers level 17's Wave1, whose sequences are defined in its header.
 */
#include "game/levels/level17/Wave1.h"

const eng::Registered<Map2::Level17::Wave1> registered;
