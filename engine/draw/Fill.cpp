#include "engine/draw/Fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace eng {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(std::span<const Vec2> path) {
  float sum = 0;
  for (size_t i = 0, n = path.size(); i < n; ++i) sum += Cross(path[i], path[(i + 1) % n]);
  return sum / 2;
}

// p inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

int AddVertices(Mesh& mesh, std::span<const Vec2> path, SDL_Color color) {
  int base = static_cast<int>(mesh.points.size());
  for (Vec2 p : path) mesh.AddVertex(p, color);
  return base;
}

void Fan(Mesh& mesh, int base, std::span<const int> ring) {
  for (size_t i = 1; i + 1 < ring.size(); ++i) mesh.AddTriangle(base + ring[0], base + ring[i], base + ring[i + 1]);
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Turning one way only, and once round: a pentagram turns one way too, but twice round.
bool IsConvex(std::span<const Vec2> path) {
  bool left = false, right = false;
  float turning = 0;
  for (size_t i = 0, n = path.size(); i < n; ++i) {
    Vec2 a = path[(i + 1) % n] - path[i], b = path[(i + 2) % n] - path[(i + 1) % n];
    float turn = std::atan2(Cross(a, b), Dot(a, b));
    left |= turn > 0;
    right |= turn < 0;
    turning += turn;
  }
  return !(left && right) && std::abs(turning) < 2 * std::numbers::pi_v<float> + 0.01f;
}

// Triangles of the arc of outline vertices [a, b], cut off by the chord a-b: the triangle on the
// arc's middle vertex, then the two smaller arcs on either side.
void FillArc(Mesh& mesh, int base, int n, int a, int b) {
  if (b - a < 2) return;
  int m = (a + b) / 2;
  mesh.AddTriangle(base + a % n, base + m % n, base + b % n);
  FillArc(mesh, base, n, a, m);
  FillArc(mesh, base, n, m, b);
}

}  // namespace

void FillConvex(Mesh& mesh, std::span<const Vec2> path, SDL_Color color) {
  const int n = static_cast<int>(path.size());
  if (n < 3) return;
  int base = AddVertices(mesh, path, color);
  // Balanced rather than a fan: a fan's long slivers each cost a span set-up on every row they
  // cross while covering almost nothing.
  int third = n / 3, twoThirds = 2 * n / 3;
  mesh.AddTriangle(base, base + third, base + twoThirds);
  FillArc(mesh, base, n, 0, third);
  FillArc(mesh, base, n, third, twoThirds);
  FillArc(mesh, base, n, twoThirds, n);  // vertex n is vertex 0 again
}

void FillPolygon(Mesh& mesh, std::span<const Vec2> path, SDL_Color color) {
  if (path.size() < 3) return;
  if (IsConvex(path)) return FillConvex(mesh, path, color);
  int base = AddVertices(mesh, path, color);
  std::vector<int> ring(path.size());
  std::iota(ring.begin(), ring.end(), 0);
  if (SignedArea(path) < 0) std::reverse(ring.begin(), ring.end());

  while (ring.size() > 3) {
    const size_t n = ring.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      Vec2 a = path[ia], b = path[ib], c = path[ic];
      if (Cross(b - a, c - b) <= 0) continue;  // reflex or flat corner: not an ear
      bool blocked = false;
      for (int j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        Vec2 p = path[j];
        if (p == a || p == b || p == c) continue;
        if (InTriangle(p, a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      mesh.AddTriangle(base + ia, base + ib, base + ic);
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;
  }
  Fan(mesh, base, ring);
}

}  // namespace eng
