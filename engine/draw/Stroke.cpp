/*
 * Widens a path into a band of triangles appended to a mesh. Repeated points go first, since
 * normals divide by the segment length; each remaining point then gets one offset shared by the
 * segments on both sides, so neighbouring quads meet without a gap.
 */
#include "engine/draw/Stroke.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kMiterLimit = 4;  // longest join, in half widths
constexpr float kSamePoint = 1e-6f;

// The direction turned a quarter to the left: (1, 0) gives (0, 1). The points must differ.
Vec2 UnitNormal(Vec2 from, Vec2 to) {
  Vec2 d = to - from;
  float len = std::hypot(d.x, d.y);
  return {-d.y / len, d.x / len};
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Offset from a vertex to the outer edge of the band, given the normals of the edges around it.
Vec2 Miter(Vec2 before, Vec2 after, float halfWidth) {
  Vec2 sum = before + after;
  float len = std::hypot(sum.x, sum.y);
  if (len < kSamePoint) return after * halfWidth;  // the path turns back on itself
  Vec2 dir = sum * (1 / len);
  // Stretches the join so that the edges keep their distance: a right-angled bend has a dot
  // product of 0.707 and a scale of 1.414. Sharp bends stop at the limit.
  float scale = std::min(1 / std::max(Dot(dir, after), kSamePoint), kMiterLimit);
  return dir * (halfWidth * scale);
}

}  // namespace

void Stroke(Mesh& mesh, std::vector<StrokePoint> path, bool closed) {
  std::vector<StrokePoint> pts;
  pts.reserve(path.size());
  auto same = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < kSamePoint && std::abs(a.y - b.y) < kSamePoint; };
  for (const StrokePoint& p : path)
    if (pts.empty() || !same(pts.back().position, p.position)) pts.push_back(p);
  // A repeated first point would make the closing segment zero long.
  if (closed && pts.size() > 1 && same(pts.front().position, pts.back().position)) pts.pop_back();
  if (pts.size() < 2) return;
  const size_t n = pts.size();

  std::vector<Vec2> offsets(n);
  for (size_t i = 0; i < n; ++i) {
    bool hasBefore = closed || i > 0, hasAfter = closed || i + 1 < n;
    Vec2 p = pts[i].position;
    // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0.
    Vec2 before = hasBefore ? UnitNormal(pts[(i + n - 1) % n].position, p) : Vec2{};
    Vec2 after = hasAfter ? UnitNormal(p, pts[(i + 1) % n].position) : Vec2{};
    offsets[i] = !hasBefore ? after * pts[i].halfWidth
                 : !hasAfter ? before * pts[i].halfWidth
                             : Miter(before, after, pts[i].halfWidth);
  }
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    size_t j = (i + 1) % n;
    int a = mesh.AddVertex(pts[i].position + offsets[i], pts[i].color);
    int b = mesh.AddVertex(pts[j].position + offsets[j], pts[j].color);
    // These two become b + 1 and b + 2, so the four vertices must be added in this order.
    mesh.AddVertex(pts[j].position - offsets[j], pts[j].color);
    mesh.AddVertex(pts[i].position - offsets[i], pts[i].color);
    mesh.AddTriangle(a, b, b + 1);
    mesh.AddTriangle(a, b + 1, b + 2);
  }
}

}  // namespace eng
