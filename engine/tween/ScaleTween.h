#pragma once
#include "engine/math/Vec.h"
#include "engine/tween/Ease.h"

namespace eng {

// Eases a scale from `from` to the uniform scale `target` over `duration` seconds.
class ScaleTween {
 public:
  ScaleTween(Vec3 from, float target, float duration, Ease ease = Ease::OutQuad);

  // Moves the clock on by dt seconds and returns the scale at the new time.
  Vec3 Advance(float dt);
  Vec3 Value() const;
  // The value is then exactly the target, whatever rounding the easing did on the way.
  bool Done() const { return elapsed_ >= duration_; }
  Vec3 Target() const { return {target_, target_, target_}; }

 private:
  Vec3 from_;
  float target_;
  float duration_;
  Ease ease_;
  float elapsed_ = 0;
};

}  // namespace eng
