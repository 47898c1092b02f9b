/*
 * Registers Level 11's first wave through a constant constructed at namespace scope.
 */
#include "game/levels/level11/Wave1.h"

const eng::Registered<Map2::Level11::Wave1> registered;
