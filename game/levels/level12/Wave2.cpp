/*
 * Holds the one registration object for the mud wave, whose code sits inline in its header.
 */
#include "game/levels/level12/Wave2.h"

const eng::Registered<Map2::Level12::Wave2> registered;
