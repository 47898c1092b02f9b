/*
 * Registers WaveDemo through a namespace-scope constant; its code is in the header.
 */
#include "game/levels/level16/WaveDemo.h"

const eng::Registered<Map2::Level16::WaveDemo> registered;
