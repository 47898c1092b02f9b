#pragma once
#include <cstdint>

namespace eng::synth {

// White noise from xorshift32 with a fixed seed: the same seed gives the same sequence on every
// run, which is what keeps synthesized clips byte-for-byte reproducible.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x2545F491u) : state_(seed != 0 ? seed : 1) {}

  // Uniform in [-1, 1).
  float Next() { return static_cast<float>(static_cast<int32_t>(Step())) * (1.0f / 2147483648.0f); }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(Step() >> 8) * (1.0f / 16777216.0f); }

 private:
  uint32_t Step() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  uint32_t state_;
};

}  // namespace eng::synth
