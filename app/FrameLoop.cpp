/*
 * Drives the world frame by frame; the stop rules come before the pump, so a finished run takes no
 * more input.
 */
#include "app/FrameLoop.h"

#include "engine/core/World.h"

namespace app {

void RunFrames(eng::World& world, Backend& backend, const StopRules& stop) {
  while (!stop.Reached(world) && backend.PumpEvents(world)) {
    // Read even while paused, so that a real-time clock does not hand the whole pause to the next
    // step.
    double dt = backend.FrameSeconds();
    if (!backend.Paused()) world.Step(dt);
    backend.Present(world);
  }
}

}  // namespace app
