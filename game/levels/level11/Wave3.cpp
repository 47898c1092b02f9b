/*
 * Registers Level 11's third wave through a constant constructed at namespace scope.
 */
#include "game/levels/level11/Wave3.h"

const eng::Registered<Map2::Level11::Wave3> registered;
