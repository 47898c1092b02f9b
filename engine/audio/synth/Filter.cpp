/*
 * Runs a two-integrator filter one sample at a time, recomputing its coefficients only when cutoff
 * or q changes. The integrator state carries over between calls, so each signal needs its own
 * Filter.
 */
#include "engine/audio/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace eng::synth {

void Filter::Tune(float cutoffHz, float q) {
  // Stores the cutoff as requested, not clamped, so Next's comparison still matches for
  // out-of-range values.
  cutoff_ = cutoffHz;
  q_ = q;
  // Keep the cutoff below Nyquist, where tan() blows up.
  const double fc = std::clamp<double>(cutoffHz, 10.0, AudioClip::kSampleRate * 0.45);
  const double g = std::tan(std::numbers::pi * fc / AudioClip::kSampleRate);
  // The floor on q avoids division by zero and limits the damping to 20.
  k_ = 1.0 / std::max(q, 0.05f);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Filter::Out Filter::Next(float x, float cutoffHz, float q) {
  if (cutoffHz != cutoff_ || q != q_) Tune(cutoffHz, q);
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

}  // namespace eng::synth
