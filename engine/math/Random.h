#pragma once
#include <cstdint>
#include <random>

#include "engine/math/Vec.h"

namespace eng {

// Seeded random source. Every result is derived from the raw 32-bit outputs of std::mt19937, whose
// sequence the standard fixes, so a seed replays the same values on any machine and library
// (std::uniform_*_distribution is implementation-defined and would not).
class Random {
 public:
  explicit Random(uint32_t seed);

  void Seed(uint32_t seed);

  // Uniform in [0, 1], both ends included.
  float Value();
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform whole number between the bounds, `first` included and `second` excluded: [first, second)
  // for ordered bounds, (second, first] for reversed ones (Range(-5, -20) gives -19..-5); first
  // when they are equal.
  int Range(int first, int second);
  // Uniform inside the ball of radius 1.
  Vec3 InsideUnitSphere();

 private:
  // Uniform in [0, span), span >= 1.
  uint64_t Below(uint64_t span);
  std::mt19937 engine_;
};

}  // namespace eng
