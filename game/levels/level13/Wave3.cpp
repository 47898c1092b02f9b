/*
 * Holds the registration object for the firefly wave, which builds on DarkWave.
 */
#include "game/levels/level13/Wave3.h"

const eng::Registered<Map2::Level13::Wave3> registered;
