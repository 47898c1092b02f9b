#pragma once
#include <optional>

namespace app {

// Real time in, whole game steps out. The game always advances by the same step, as under the
// headless virtual clock, so a move whose step length is the frame's duration when it is
// requested runs at the same pace whatever the display does. Every real-time backend (the desktop
// window, a browser's main-loop callback) feeds it the time of each displayed frame.
class FixedStepClock {
 public:
  static constexpr double kStep = 1.0 / 60;
  // Catch-up after a slow frame (a level load, a stall) is bounded: time owed beyond this many
  // steps is dropped, so the game falls behind real time once instead of running a burst of steps
  // that makes the next frame slow too.
  static constexpr int kMaxSteps = 5;

  explicit FixedStepClock(double step = kStep, int maxSteps = kMaxSteps) : step_(step), maxSteps_(maxSteps) {}

  // The steps due at real time `now` (seconds, never decreasing). The first call starts the clock
  // and runs one step, so start-up work before it is not owed. While paused, time passes and is
  // not owed afterwards.
  int Advance(double now, bool paused = false);
  double StepSeconds() const { return step_; }

 private:
  double step_;
  int maxSteps_;
  std::optional<double> last_;
  double owed_ = 0;
};

}  // namespace app
