/*
 * Registers Level 8's second wave; C++ fixes no construction order between this object and
 * Wave1's.
 */
#include "game/levels/level08/Wave2.h"

const eng::Registered<Map2::Level8::Wave2> registered;
