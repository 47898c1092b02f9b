/*
 * Registers Level 6's first wave; Wave2 has its own object elsewhere.
 */
#include "game/levels/level06/Wave1.h"

const eng::Registered<Map2::Level6::Wave1> registered;
