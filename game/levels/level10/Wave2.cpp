/*
 * Registers Level 10's second wave through a constant constructed at namespace scope.
 */
#include "game/levels/level10/Wave2.h"

const eng::Registered<Map2::Level10::Wave2> registered;
