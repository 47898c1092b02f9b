/*
 * Writes the boundary of a shape as points around the origin. Curves become a fixed number of
 * chords, while rectangles and polygons keep their exact corners. The path is closed implicitly,
 * from the last point back to the first.
 */
#include "engine/draw/ShapePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr int kEllipseSegments = 64;
constexpr int kCornerSegments = 8;  // per quarter turn

// Both ends are included, so 8 segments give 9 points, 11.25 degrees apart.
void Arc(Vec2 centre, Vec2 radius, float fromRad, int segments, std::vector<Vec2>& out) {
  const float step = static_cast<float>(std::numbers::pi / 2) / static_cast<float>(segments);
  for (int i = 0; i <= segments; ++i) {
    float a = fromRad + step * static_cast<float>(i);
    out.push_back({centre.x + radius.x * std::cos(a), centre.y + radius.y * std::sin(a)});
  }
}

}  // namespace

void ShapePath(Shape shape, Vec2 size, float corner, std::span<const Vec2> points, std::vector<Vec2>& out) {
  out.clear();
  const float hw = size.x / 2, hh = size.y / 2;
  // A corner of 30 on a 100 by 40 shape is cut to 20, where neighbouring arcs meet without
  // crossing.
  const float r = std::clamp(corner, 0.0f, std::min(std::abs(hw), std::abs(hh)));
  switch (shape) {
    case Shape::Polygon:
      out.assign(points.begin(), points.end());
      return;
    case Shape::Ellipse:
      // Stops short of the full turn, so the first point is not repeated.
      for (int i = 0; i < kEllipseSegments; ++i) {
        float a = static_cast<float>(2 * std::numbers::pi * i / kEllipseSegments);
        out.push_back({hw * std::cos(a), hh * std::sin(a)});
      }
      return;
    case Shape::RoundRect:
      if (r > 0) {
        const float q = static_cast<float>(std::numbers::pi / 2);
        // The arcs go round from the top right; the straight sides arise between the end of one
        // and the start of the next.
        Arc({hw - r, hh - r}, {r, r}, 0, kCornerSegments, out);
        Arc({-hw + r, hh - r}, {r, r}, q, kCornerSegments, out);
        Arc({-hw + r, -hh + r}, {r, r}, 2 * q, kCornerSegments, out);
        Arc({hw - r, -hh + r}, {r, r}, 3 * q, kCornerSegments, out);
        return;
      }
      [[fallthrough]];
    case Shape::Rect:
      out.insert(out.end(), {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}});
      return;
  }
}

}  // namespace eng
