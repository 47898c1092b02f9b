#pragma once
#include <algorithm>
#include <cmath>

// Envelope and pitch curves shared by the clip recipes; t and lengths are in seconds.
namespace eng::synth {

// 0 before t = 0, a linear rise over `attack`, then an exponential fall with time constant `decay`.
inline float AttackDecay(double t, double attack, double decay) {
  if (t < 0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

// 1 inside [0, length], with linear ramps of `in` at the start and `out` at the end; 0 outside.
inline float Fade(double t, double length, double in, double out) {
  if (t < 0 || t > length) return 0.0f;
  double g = 1.0;
  if (in > 0 && t < in) g = t / in;
  if (out > 0 && t > length - out) g = std::min(g, (length - t) / out);
  return static_cast<float>(g);
}

// A half-sine bump over [0, length]: smooth swell and fall, 0 outside.
inline float Swell(double t, double length) {
  if (t <= 0 || t >= length) return 0.0f;
  return static_cast<float>(std::sin(3.14159265358979323846 * t / length));
}

// From `from` to `to` as x goes 0..1 (clamped), evenly in pitch rather than in hertz.
inline double ExpSweep(double from, double to, double x) {
  return from * std::pow(to / from, std::clamp(x, 0.0, 1.0));
}

// Equal-tempered pitch of a MIDI note (69 = A4 = 440 Hz).
inline double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

}  // namespace eng::synth
