/*
 * Cuts mesh triangles down to a sector around the origin. The affected triangles are taken off the
 * index list, each is clipped against one or two wedges by two half-plane cuts apiece, and what
 * survives is added back as triangle fans with interpolated colours.
 */
#include "engine/draw/RadialClip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/ColorBytes.h"
#include "engine/math/Quat.h"

namespace eng {

namespace {

struct Corner {
  Vec2 p;
  SDL_Color c;
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Sutherland-Hodgman against the half-plane where side(p) >= 0.
template <class Side>
std::vector<Corner> ClipHalfPlane(const std::vector<Corner>& in, Side side) {
  std::vector<Corner> out;
  for (size_t i = 0, n = in.size(); i < n; ++i) {
    const Corner& a = in[i];
    const Corner& b = in[(i + 1) % n];
    float sa = side(a.p), sb = side(b.p);
    if (sa >= 0) out.push_back(a);
    // The edge crosses the border. With sa = 3 and sb = -1, t is 0.75, three quarters of the way
    // from a to b; the signs differ, so the divisor is not zero.
    if ((sa >= 0) != (sb >= 0)) {
      float t = sa / (sa - sb);
      out.push_back({a.p + (b.p - a.p) * t, Lerp(a.c, b.c, t)});
    }
  }
  return out;
}

// Direction at `degrees` clockwise from straight up.
Vec2 Heading(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

}  // namespace

void RadialClip(Mesh& mesh, size_t firstIndex, float amount) {
  if (amount >= 1) return;
  std::vector<int> triangles(mesh.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex), mesh.indices.end());
  // Only indices are dropped; the old vertices stay in the mesh, unused by these triangles.
  mesh.indices.resize(firstIndex);
  // Written this way round so that NaN also leaves nothing.
  if (!(amount > 0)) return;

  // Up to 180 degrees a sector is convex (two half-planes), so a larger one is cut as two.
  const float sweep = amount * 360;
  struct Wedge {
    float from, to;
  };
  // An amount of 0.75 sweeps 270 degrees and gives the wedges 0..180 and 180..270.
  std::vector<Wedge> wedges{{0, std::min(sweep, 180.0f)}};
  if (sweep > 180) wedges.push_back({180, sweep});

  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    std::vector<Corner> tri;
    for (size_t k = 0; k < 3; ++k) tri.push_back({mesh.points[triangles[t + k]], mesh.colors[triangles[t + k]]});
    for (const Wedge& w : wedges) {
      Vec2 start = Heading(w.from), end = Heading(w.to);
      // Clockwise of a heading means a negative cross product: for start (0, 1) and p (1, 0) it is
      // -1, and the negated value keeps p.
      auto piece = ClipHalfPlane(tri, [start](Vec2 p) { return -Cross(start, p); });
      piece = ClipHalfPlane(piece, [end](Vec2 p) { return Cross(end, p); });
      if (piece.size() < 3) continue;
      int base = static_cast<int>(mesh.points.size());
      for (const Corner& c : piece) mesh.AddVertex(c.p, c.c);
      // A clipped triangle stays convex, so a fan from its first corner covers it.
      for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i) mesh.AddTriangle(base, base + i, base + i + 1);
    }
  }
}

}  // namespace eng
