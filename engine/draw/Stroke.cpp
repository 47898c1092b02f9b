#include "engine/draw/Stroke.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/ColorBytes.h"

namespace eng {

namespace {

constexpr float kMiterLimit = 4;  // longest join, in half widths
constexpr float kSamePoint = 1e-6f;
// Long segments are cut into pieces of at most this many widths: a software rasterizer visits the
// whole bounding box of each triangle, which for one long diagonal quad is mostly empty.
constexpr float kPieceWidths = 3;
// Each piece is drawn in one colour, as SDL's software renderer shades a triangle whose corners
// differ pixel by pixel, many times slower; a gradient is cut finely enough that neighbouring
// pieces differ by at most this much in any channel.
constexpr int kColorStep = 4;
constexpr int kMaxPieces = 64;

int ColorDistance(SDL_Color a, SDL_Color b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

StrokePoint Between(const StrokePoint& a, const StrokePoint& b, float t) {
  return {a.position + (b.position - a.position) * t, a.halfWidth + (b.halfWidth - a.halfWidth) * t,
          Lerp(a.color, b.color, t)};
}

// The path with every long segment cut into pieces (the closing one too, when closed).
std::vector<StrokePoint> CutLongSegments(const std::vector<StrokePoint>& pts, bool closed) {
  std::vector<StrokePoint> out;
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    out.push_back(pts[i]);
    if (i + 1 == n && !closed) break;
    const StrokePoint& a = pts[i];
    const StrokePoint& b = pts[(i + 1) % n];
    Vec2 d = b.position - a.position;
    float width = 2 * std::max(a.halfWidth, b.halfWidth);
    if (!(width > 0)) continue;
    float byLength = std::ceil(std::hypot(d.x, d.y) / (kPieceWidths * width));
    float byColor = std::ceil(static_cast<float>(ColorDistance(a.color, b.color)) / kColorStep);
    int pieces = static_cast<int>(std::min(std::max(byLength, byColor), float{kMaxPieces}));
    for (int k = 1; k < pieces; ++k) out.push_back(Between(a, b, static_cast<float>(k) / static_cast<float>(pieces)));
  }
  return out;
}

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
  if (closed && pts.size() > 1 && same(pts.front().position, pts.back().position)) pts.pop_back();
  if (pts.size() < 2) return;
  pts = CutLongSegments(pts, closed);
  const size_t n = pts.size();

  std::vector<Vec2> offsets(n);
  for (size_t i = 0; i < n; ++i) {
    bool hasBefore = closed || i > 0, hasAfter = closed || i + 1 < n;
    Vec2 p = pts[i].position;
    Vec2 before = hasBefore ? UnitNormal(pts[(i + n - 1) % n].position, p) : Vec2{};
    Vec2 after = hasAfter ? UnitNormal(p, pts[(i + 1) % n].position) : Vec2{};
    offsets[i] = !hasBefore ? after * pts[i].halfWidth
                 : !hasAfter ? before * pts[i].halfWidth
                             : Miter(before, after, pts[i].halfWidth);
  }
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    size_t j = (i + 1) % n;
    SDL_Color c = Between(pts[i], pts[j], 0.5f).color;
    int a = mesh.AddVertex(pts[i].position + offsets[i], c);
    int b = mesh.AddVertex(pts[j].position + offsets[j], c);
    mesh.AddVertex(pts[j].position - offsets[j], c);
    mesh.AddVertex(pts[i].position - offsets[i], c);
    mesh.AddTriangle(a, b, b + 1);
    mesh.AddTriangle(a, b + 1, b + 2);
  }
}

}  // namespace eng
