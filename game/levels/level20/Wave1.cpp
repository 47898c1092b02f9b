/*
 * Registers the wave; its behaviour is defined inline in the header.
 */
#include "game/levels/level20/Wave1.h"

const eng::Registered<Map2::Level20::Wave1> registered;
