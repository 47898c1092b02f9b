/*
 * Holds the cliff wave's registration object; the sequences themselves are in the header.
 */
#include "game/levels/level12/Wave3.h"

const eng::Registered<Map2::Level12::Wave3> registered;
