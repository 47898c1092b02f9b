#include "app/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
// Real frames of exactly one step must not fall a rounding error short of it.
constexpr double kSlack = 1e-9;
}  // namespace

int FixedStepClock::Advance(double now, bool paused) {
  const bool first = !last_;
  const double elapsed = first ? 0.0 : std::max(0.0, now - *last_);
  last_ = now;
  if (paused) {
    owed_ = 0;
    return 0;
  }
  if (first) return 1;
  owed_ += elapsed;
  const int due = static_cast<int>(std::floor((owed_ + kSlack) / step_));
  if (due > maxSteps_) {
    owed_ = 0;
    return maxSteps_;
  }
  owed_ = std::max(0.0, owed_ - due * step_);
  return due;
}

}  // namespace app
