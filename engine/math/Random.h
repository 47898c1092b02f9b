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
  // Uniform integer in [min, maxExclusive); min when maxExclusive <= min.
  int Range(int min, int maxExclusive);
  // Uniform inside the ball of radius 1.
  Vec3 InsideUnitSphere();

 private:
  std::mt19937 engine_;
};

}  // namespace eng
