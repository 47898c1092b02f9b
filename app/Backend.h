#pragma once
#include <memory>

namespace eng {
class Mixer;
class World;
}  // namespace eng

namespace app {

// What the frame loop runs on: a window with real time and sound, or nothing with a virtual
// clock. The loop calls, once a frame and in this order: PumpEvents, FrameSeconds, World::Step,
// Present.
class Backend {
 public:
  virtual ~Backend() = default;
  // The mixer the world's audio plays through; asked once at start-up.
  virtual std::unique_ptr<eng::Mixer> MakeMixer() = 0;
  // Hands the frame's input to the world; false once a quit was asked for (window closed, signal).
  virtual bool PumpEvents(eng::World& world) = 0;
  // Seconds of game time the coming frame advances.
  virtual double FrameSeconds() = 0;
  // Shows the frame that just ran.
  virtual void Present(eng::World& world) = 0;
  // While true the loop still pumps and presents but the world does not advance.
  virtual bool Paused() const { return false; }
};

}  // namespace app
