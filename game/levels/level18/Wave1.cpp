/*
 * Registers level 18's Wave1, whose sequences are defined in its header.
 */
#include "game/levels/level18/Wave1.h"

const eng::Registered<Map2::Level18::Wave1> registered;
