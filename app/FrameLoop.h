#pragma once
#include "app/Backend.h"
#include "app/StopRules.h"

namespace app {

// One displayed frame: the frame's input, the game steps due (the stop rules checked after each,
// so a run ends at the end of the step that met one), then one drawing. False once the run is
// over: a stop rule holds, the trace can no longer be written or the backend reports a quit. A
// main-loop callback calls this once a frame.
bool RunFrame(eng::World& world, Backend& backend, const StopRules& stop);

// Runs frames on `backend` until a stop rule holds (checked first, so a rule already met at
// start-up runs no frame) or the backend reports a quit.
void RunFrames(eng::World& world, Backend& backend, const StopRules& stop);

}  // namespace app
