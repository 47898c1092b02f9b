#include "engine/math/Random.h"

#include <algorithm>
#include <limits>

namespace eng {

Random::Random(uint32_t seed) : engine_(seed) {}

void Random::Seed(uint32_t seed) { engine_.seed(seed); }

float Random::Value() {
  constexpr double kMaxOutput = std::numeric_limits<uint32_t>::max();
  return static_cast<float>(static_cast<double>(engine_()) / kMaxOutput);
}

float Random::Range(float min, float max) {
  double value = min + (static_cast<double>(max) - min) * Value();
  // Rounding to float could step just past an end when min and max differ hugely in magnitude.
  return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

int Random::Range(int first, int second) {
  if (first == second) return first;
  const int64_t a = first, b = second;
  if (a < b) return static_cast<int>(a + static_cast<int64_t>(Below(static_cast<uint64_t>(b - a))));
  return static_cast<int>(a - static_cast<int64_t>(Below(static_cast<uint64_t>(a - b))));
}

uint64_t Random::Below(uint64_t span) {
  // Reject the top partial block of outputs so every residue is equally likely.
  constexpr uint64_t kOutputs = uint64_t{1} << 32;
  const uint64_t limit = kOutputs - kOutputs % span;
  uint64_t draw = engine_();
  while (draw >= limit) draw = engine_();
  return draw % span;
}

Vec3 Random::InsideUnitSphere() {
  Vec3 p;
  do {
    p = {Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
  } while (p.x * p.x + p.y * p.y + p.z * p.z > 1.0f);
  return p;
}

}  // namespace eng
