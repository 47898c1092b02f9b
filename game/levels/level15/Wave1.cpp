/*
 * Holds the registration object for the falling tree top wave, defined in its header.
 */
#include "game/levels/level15/Wave1.h"

const eng::Registered<Map2::Level15::Wave1> registered;
