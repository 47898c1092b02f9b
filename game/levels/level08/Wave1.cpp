/*
 * Registers Level 8's first wave from a namespace-scope object, outside any function.
 */
#include "game/levels/level08/Wave1.h"

const eng::Registered<Map2::Level8::Wave1> registered;
