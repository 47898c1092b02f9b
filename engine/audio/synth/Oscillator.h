#pragma once

namespace eng::synth {

enum class Wave { Sine, Triangle, Saw, Square };

// A band-limited (polyBLEP) oscillator whose frequency may change every sample: the phase carries
// over, so sweeps and vibrato have no clicks.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, double phase = 0) : wave_(wave), phase_(phase) {}
  // The next sample, in [-1, 1], at `hz`.
  float Next(double hz);

 private:
  Wave wave_;
  double phase_;  // cycles, in [0, 1)
};

}  // namespace eng::synth
