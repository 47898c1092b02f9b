/*
 * Blends two bone transforms component by component, as crossfades need.
 */
#include "engine/skeleton/BoneTransform.h"

#include <cmath>

namespace eng {

namespace {

float Lerp(float a, float b, float alpha) { return a + (b - a) * alpha; }

}  // namespace

BoneTransform BoneTransform::Blend(const BoneTransform& a, const BoneTransform& b, float alpha) {
  // From 170 to -170 the difference of -340 becomes 20, so alpha 0.5 gives 180.
  const float turn = std::remainder(b.rotation - a.rotation, 360.0f);
  return {Lerp(a.x, b.x, alpha), Lerp(a.y, b.y, alpha), a.rotation + turn * alpha,
          Lerp(a.scaleX, b.scaleX, alpha), Lerp(a.scaleY, b.scaleY, alpha)};
}

}  // namespace eng
