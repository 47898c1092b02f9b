/*
 * Registers level 16's Wave1 through a namespace-scope constant.
 */
#include "game/levels/level16/Wave1.h"

const eng::Registered<Map2::Level16::Wave1> registered;
