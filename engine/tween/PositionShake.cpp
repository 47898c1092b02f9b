#include "engine/tween/PositionShake.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"

namespace eng {

namespace {

Vec3 OffsetAt(float degrees, float length) {
  const float rad = degrees * kDegToRad;
  return {std::cos(rad) * length, std::sin(rad) * length, 0};
}

}  // namespace

PositionShake::PositionShake(Vec3 start, const ShakeParams& params, Random& random)
    : start_(start), duration_(params.duration), snapping_(params.snapping) {
  // At least one excursion and the way back, however short or calm the shake.
  const int count = std::max(2, static_cast<int>(static_cast<float>(params.vibrato) * params.duration));
  // Fading segments grow longer as they grow weaker, so the shake settles instead of buzzing.
  float weightSum = 0;
  for (int i = 0; i < count; ++i) weightSum += params.fadeOut ? static_cast<float>(i + 1) : 1.0f;

  segments_.reserve(count);
  float angle = random.Range(0.0f, 360.0f);
  float length = params.strength;
  for (int i = 0; i < count; ++i) {
    const float weight = params.fadeOut ? static_cast<float>(i + 1) : 1.0f;
    Vec3 to{};
    if (i < count - 1) {
      // Each new direction points roughly back across the rest position.
      if (i > 0) angle = angle - 180.0f + random.Range(-params.randomness, params.randomness);
      to = OffsetAt(angle, length);
      if (params.fadeOut) length -= params.strength / static_cast<float>(count);
    }
    segments_.push_back({to, params.duration * weight / weightSum});
  }
}

Vec3 PositionShake::Advance(float dt) {
  elapsed_ += dt;
  return Value();
}

Vec3 PositionShake::Value() const {
  if (Done()) return start_;
  Vec3 from{};
  float segmentStart = 0;
  for (const Segment& s : segments_) {
    if (elapsed_ < segmentStart + s.duration || &s == &segments_.back()) {
      const float k = std::clamp((elapsed_ - segmentStart) / s.duration, 0.0f, 1.0f);
      Vec3 p = start_ + from + (s.to - from) * k;
      if (snapping_) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
      return p;
    }
    from = s.to;
    segmentStart += s.duration;
  }
  return start_;
}

}  // namespace eng
