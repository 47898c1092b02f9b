/*
 * Registers Level 9's second wave through a constant constructed at namespace scope.
 */
#include "game/levels/level09/Wave2.h"

const eng::Registered<Map2::Level9::Wave2> registered;
