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
    stopped = stop.Reached(world);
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
