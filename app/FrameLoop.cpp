#include "app/FrameLoop.h"

#include "app/StopSignal.h"
#include "engine/core/World.h"

namespace app {

bool RunFrame(eng::World& world, Backend& backend, const StopRules& stop) {
  if (!backend.PumpEvents(world)) return false;
  const int steps = backend.StepsDue();
  bool stopped = false;
  for (int i = 0; i < steps && !stopped; ++i) {
    world.Step(backend.StepSeconds());
    // A trace that no longer takes lines ends the run: going on would only play unrecorded.
    stopped = stop.Reached(world) || !world.trace().WriteError().empty();
  }
  backend.Present(world);
  return !stopped;
}

void RunFrames(eng::World& world, Backend& backend, const StopRules& stop) {
  if (stop.Reached(world)) return;
  while (!StopRequested() && RunFrame(world, backend, stop)) {
  }
}

}  // namespace app
