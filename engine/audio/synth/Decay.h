#pragma once
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace eng::synth {

// An exponential fade stepped one sample at a time by multiplication: the same curve as
// exp(-t / seconds) without an exp() per sample, for the voices the music plays by the dozen.
class Decay {
 public:
  explicit Decay(double seconds) : fall_(std::exp(-1.0 / (seconds * AudioClip::kSampleRate))) {}
  // The level for this sample (1 on the first), then one sample further down.
  double Next() {
    const double v = level_;
    level_ *= fall_;
    return v;
  }

 private:
  double fall_;
  double level_ = 1;
};

}  // namespace eng::synth
