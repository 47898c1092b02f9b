/*
 * Derives the scale afresh from the elapsed time on each call.
 */
#include "engine/tween/ScaleTween.h"

namespace eng {

ScaleTween::ScaleTween(Vec3 from, float target, float duration, Ease ease)
    : from_(from), target_(target), duration_(duration), ease_(ease) {}

Vec3 ScaleTween::Advance(float dt) {
  elapsed_ += dt;
  return Value();
}

Vec3 ScaleTween::Value() const {
  // Leaving here first keeps a zero duration out of the division below.
  if (Done()) return Target();
  const float k = EaseValue(ease_, elapsed_ / duration_);
  return from_ + (Target() - from_) * k;
}

}  // namespace eng
