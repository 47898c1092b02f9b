#pragma once
#include <cmath>

#include "engine/math/Vec.h"

namespace eng {

inline constexpr float kDegToRad = 3.14159265358979f / 180.0f;

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static Quat Identity() { return {}; }
  static Quat AxisAngle(Vec3 axis, float degrees) {
    float h = degrees * kDegToRad * 0.5f, s = std::sin(h);
    float len = axis.Length();
    if (len == 0) return {};
    return {axis.x / len * s, axis.y / len * s, axis.z / len * s, std::cos(h)};
  }
  static Quat Euler(float xDeg, float yDeg, float zDeg) {
    // Applied z first, then x, then y, as editors usually compose them.
    return AxisAngle({0, 1, 0}, yDeg) * AxisAngle({1, 0, 0}, xDeg) * AxisAngle({0, 0, 1}, zDeg);
  }

  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  Vec3 Rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  Quat Inverse() const { return {-x, -y, -z, w}; }
  // Scales to unit length; a zero quaternion becomes the identity.
  Quat Normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return {};
    return {x / n, y / n, z / n, w / n};
  }
  // Rotation about z in degrees, as seen on screen.
  float ZDegrees() const {
    Vec3 r = Rotate({1, 0, 0});
    return std::atan2(r.y, r.x) / kDegToRad;
  }
  friend bool operator==(Quat, Quat) = default;
};

}  // namespace eng
