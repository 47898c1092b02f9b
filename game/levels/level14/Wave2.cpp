/*
 * Holds the plant wave's registration object; its sequences are inline in the header.
 */
#include "game/levels/level14/Wave2.h"

const eng::Registered<Map2::Level14::Wave2> registered;
