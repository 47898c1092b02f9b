#pragma once

namespace eng {

class World;

// A world-wide service that takes part in the frame (physics, audio, tweens, UI input, drawing).
// The world calls the hooks in this order each frame, on the main thread.
class System {
 public:
  virtual ~System() = default;
  // Before the components start and tick: input, pointer events.
  virtual void BeginFrame(World&) {}
  // Zero or more times a frame at a fixed rate (dt is that rate's period).
  virtual void FixedStep(World&, float /*dt*/) {}
  // After the components ticked and the sequences resumed.
  virtual void LateTick(World&, float /*dt*/) {}
  // After end-of-frame destruction and scene loads: drawing.
  virtual void EndFrame(World&) {}
};

}  // namespace eng
