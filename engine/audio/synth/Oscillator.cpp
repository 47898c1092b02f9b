#include "engine/audio/synth/Oscillator.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace eng::synth {
namespace {

// Smooths the jump of a saw or square across one sample each side, which removes most aliasing.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// sin(2 pi p) for p in [0, 1) by a Taylor series on the folded quarter wave: within 4e-6 of
// std::sin and several times faster, which matters in the note-heavy music loops.
double SinCycles(double p) {
  double x = p < 0.5 ? p : p - 1.0;
  if (x > 0.25)
    x = 0.5 - x;
  else if (x < -0.25)
    x = -0.5 - x;
  const double y = 2.0 * std::numbers::pi * x, y2 = y * y;
  return y * (1 - y2 / 6 * (1 - y2 / 20 * (1 - y2 / 42 * (1 - y2 / 72))));
}

}  // namespace

float Oscillator::Next(double hz) {
  const double dt = std::fabs(hz) / AudioClip::kSampleRate;
  const double t = phase_;
  double v = 0;
  switch (wave_) {
    case Wave::Sine:
      v = SinCycles(t);
      break;
    case Wave::Triangle:
      v = 1.0 - 4.0 * std::fabs(t - 0.5);
      break;
    case Wave::Saw:
      v = 2.0 * t - 1.0 - PolyBlep(t, dt);
      break;
    case Wave::Square:
      v = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
      break;
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return static_cast<float>(v);
}

}  // namespace eng::synth
