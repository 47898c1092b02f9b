/*
 * Registers Level 5's wave; the namespace qualifier tells it from other levels' Wave1.
 */
#include "game/levels/level05/Wave1.h"

const eng::Registered<Map2::Level5::Wave1> registered;
