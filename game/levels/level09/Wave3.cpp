/*
 * Registers Level 9's third wave through a constant constructed at namespace scope.
 */
#include "game/levels/level09/Wave3.h"

const eng::Registered<Map2::Level9::Wave3> registered;
