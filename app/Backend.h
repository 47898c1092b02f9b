#pragma once
#include <memory>

namespace eng {
class Mixer;
class World;
}  // namespace eng

namespace app {

// What the frame loop runs on: a window with real time and sound, or nothing with a virtual
// clock. Each displayed frame (RunFrame) calls PumpEvents, StepsDue, World::Step that many times
// with StepSeconds, then Present once.
class Backend {
 public:
  virtual ~Backend() = default;
  // The mixer the world's audio plays through; asked once at start-up.
  virtual std::unique_ptr<eng::Mixer> MakeMixer() = 0;
  // Hands the frame's input to the world; false once a quit was asked for (window closed, signal).
  virtual bool PumpEvents(eng::World& world) = 0;
  // How many game steps the coming frame runs; 0 while paused (the frame is still drawn).
  virtual int StepsDue() = 0;
  // Seconds of game time of one step.
  virtual double StepSeconds() const = 0;
  // Shows the frame that just ran.
  virtual void Present(eng::World& world) = 0;
};

}  // namespace app
