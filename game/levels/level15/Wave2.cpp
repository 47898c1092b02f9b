/*
 * Holds the registration object for the rabbit and dolphin wave, defined in its header.
 */
#include "game/levels/level15/Wave2.h"

const eng::Registered<Map2::Level15::Wave2> registered;
