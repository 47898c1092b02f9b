/*
 * Registers Level 6's second wave, separately from the Wave1 that hands over to it.
 */
#include "game/levels/level06/Wave2.h"

const eng::Registered<Map2::Level6::Wave2> registered;
