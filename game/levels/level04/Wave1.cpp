/*
 * Registers Level 4's wave; const gives `registered` internal linkage, so other files can reuse
 * the name.
 */
#include "game/levels/level04/Wave1.h"

const eng::Registered<Map2::Level4::Wave1> registered;
