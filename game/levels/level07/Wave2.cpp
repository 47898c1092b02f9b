/*
 * Registers Level 7's second wave, independently of Wave1's object.
 */
#include "game/levels/level07/Wave2.h"

const eng::Registered<Map2::Level7::Wave2> registered;
