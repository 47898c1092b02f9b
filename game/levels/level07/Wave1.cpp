/*
 * Registers Level 7's first wave; the wave's behaviour is all inline in its header.
 */
#include "game/levels/level07/Wave1.h"

const eng::Registered<Map2::Level7::Wave1> registered;
