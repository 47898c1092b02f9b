#pragma once
#include "app/Backend.h"
#include "app/StopRules.h"

namespace app {

// Runs frames on `backend` until a stop rule holds (checked first, so a rule already met at
// start-up runs no frame) or the backend reports a quit.
void RunFrames(eng::World& world, Backend& backend, const StopRules& stop);

}  // namespace app
