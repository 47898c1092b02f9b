/*
 * Registers Level 10's third wave through a constant constructed at namespace scope.
 */
#include "game/levels/level10/Wave3.h"

const eng::Registered<Map2::Level10::Wave3> registered;
