/*
 * Registers Level 3's wave through one namespace-scope object, with no function to call.
 */
#include "game/levels/level03/Wave1.h"

const eng::Registered<Map2::Level3::Wave1> registered;
