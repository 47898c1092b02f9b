/*
 * Registers level 18's Wave3 through a namespace-scope constant.
 */
#include "game/levels/level18/Wave3.h"

const eng::Registered<Map2::Level18::Wave3> registered;
