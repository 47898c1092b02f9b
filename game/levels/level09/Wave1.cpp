/*
 * Registers Level 9's first wave through a constant constructed at namespace scope.
 */
#include "game/levels/level09/Wave1.h"

const eng::Registered<Map2::Level9::Wave1> registered;
