#include "app/FrameLoop.h"

#include "engine/core/World.h"

namespace app {

void RunFrames(eng::World& world, Backend& backend, const StopRules& stop) {
  while (!stop.Reached(world) && backend.PumpEvents(world)) {
    world.Step(backend.FrameSeconds());
    backend.Present(world);
  }
}

}  // namespace app
