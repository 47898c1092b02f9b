#pragma once
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace eng {

// A 2D affine map stored as the images of the origin and of the two unit axes, so any chain of
// transforms (object, camera, screen flip) can be captured by sampling it at three points.
struct Affine2 {
  Vec2 origin{0, 0};
  Vec2 axisX{1, 0};
  Vec2 axisY{0, 1};

  Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
  Vec2 Linear(Vec2 v) const { return axisX * v.x + axisY * v.y; }

  // `a * b` applies b first, then a.
  friend Affine2 operator*(const Affine2& a, const Affine2& b) {
    return {a.Apply(b.origin), a.Linear(b.axisX), a.Linear(b.axisY)};
  }

  static Affine2 Translate(Vec2 t) { return {t, {1, 0}, {0, 1}}; }
  static Affine2 Scale(Vec2 s) { return {{0, 0}, {s.x, 0}, {0, s.y}}; }
  // Counter-clockwise in a y-up space.
  static Affine2 Rotate(float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {{0, 0}, {c, s}, {-s, c}};
  }
  // Captures an affine function (given as a callable Vec2 -> Vec2) exactly.
  template <class F>
  static Affine2 Sample(F&& f) {
    Vec2 o = f(Vec2{0, 0});
    return {o, f(Vec2{1, 0}) - o, f(Vec2{0, 1}) - o};
  }
};

}  // namespace eng
