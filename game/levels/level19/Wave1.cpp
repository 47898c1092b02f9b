/*
 * Registers level 19's Wave1 through a namespace-scope constant.
 */
#include "game/levels/level19/Wave1.h"

const eng::Registered<Map2::Level19::Wave1> registered;
