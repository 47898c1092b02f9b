#include "engine/draw/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace eng {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Copying bytes keeps R, G, B, A in memory order on any endianness, so a whole pixel can be stored
// as one 32-bit value.
uint32_t Pack(SDL_Color c) {
  const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
  uint32_t v;
  std::memcpy(&v, bytes, 4);
  return v;
}

// Opaque pixels over a run: four at a time, as the vectoriser at -O2 leaves a plain fill
// pixel by pixel.
void FillSpan(uint32_t* d, int count, uint32_t v) {
  const uint32_t four[4] = {v, v, v, v};
  int i = 0;
  for (; i + 4 <= count; i += 4) std::memcpy(d + i, four, sizeof four);
  for (; i < count; ++i) d[i] = v;
}

// Straight-alpha "source over" of one channel and of alpha, in 0..255.
uint8_t Over(int src, int dst, int alpha) { return static_cast<uint8_t>((src * alpha + dst * (255 - alpha) + 127) / 255); }
// Alpha 128 over alpha 128 gives 128 + 64 = 192. Adding 127 before the division rounds to nearest.
uint8_t OverAlpha(int alpha, int dst) { return static_cast<uint8_t>(alpha + (dst * (255 - alpha) + 127) / 255); }

// The colour values must already lie in 0..255, as the opaque path narrows them without a check.
void Blend(uint8_t* d, int r, int g, int b, int a) {
  if (a <= 0) return;
  if (a >= 255) {
    d[0] = static_cast<uint8_t>(r), d[1] = static_cast<uint8_t>(g), d[2] = static_cast<uint8_t>(b), d[3] = 255;
    return;
  }
  d[0] = Over(r, d[0], a);
  d[1] = Over(g, d[1], a);
  d[2] = Over(b, d[2], a);
  d[3] = OverAlpha(a, d[3]);
}

// One colour over a run of pixels: Blend with the source's share worked out once. Every byte is
// (pre + d * keep) / 255 (plus alpha for the alpha byte), where the sum stays below 65535, so the
// division is exactly (x + 1 + (x >> 8)) >> 8 and the whole sum fits 16 bits: the loop over 16
// bytes at a time vectorises into 16-bit lanes on every target, giving the same bytes.
void BlendSpan(uint8_t* d, int count, SDL_Color c) {
  constexpr int kStep = 16;  // bytes: four pixels
  const uint16_t keep = static_cast<uint16_t>(255 - c.a);
  uint16_t pre[kStep];
  uint8_t add[kStep];
  for (int i = 0; i < kStep; i += 4) {
    pre[i] = static_cast<uint16_t>(c.r * c.a + 127);
    pre[i + 1] = static_cast<uint16_t>(c.g * c.a + 127);
    pre[i + 2] = static_cast<uint16_t>(c.b * c.a + 127);
    pre[i + 3] = 127;
    add[i] = add[i + 1] = add[i + 2] = 0;
    add[i + 3] = c.a;
  }
  auto blend = [&](uint8_t& byte, int lane) {
    const auto x = static_cast<uint16_t>(pre[lane] + byte * keep);
    byte = static_cast<uint8_t>(((x + 1 + (x >> 8)) >> 8) + add[lane]);
  };
  const size_t bytes = 4 * static_cast<size_t>(count);
  size_t i = 0;
  for (; i + kStep <= bytes; i += kStep)
    for (int k = 0; k < kStep; ++k) blend(d[i + k], k);
  for (; i < bytes; ++i) blend(d[i], static_cast<int>(i % kStep));
}

// The first pixel whose centre is at or right of x, kept within [0, limit]; 0 for NaN, which
// coordinates far beyond any screen can turn into.
int FirstCentreAtOrAfter(float x, int limit) {
  // Pixel n has its centre at n + 0.5: x = 2.5 gives pixel 2, x = 2.6 gives pixel 3. The limits
  // are compared as floats because converting an out-of-range float to int is undefined.
  const float c = std::ceil(x - 0.5f);
  if (!(c > 0)) return 0;
  return c < static_cast<float>(limit) ? static_cast<int>(c) : limit;
}

// x of the edge from `top` to `bottom` on the horizontal line y. Always evaluated from the upper
// end, so two triangles sharing the edge agree to the bit.
float EdgeX(Vec2 top, Vec2 bottom, float y) { return top.x + (y - top.y) * (bottom.x - top.x) / (bottom.y - top.y); }

bool Finite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

std::array<uint8_t, 4> Channels(SDL_Color c) { return {c.r, c.g, c.b, c.a}; }

// Rounded into 0..255; 0 for NaN, which a sliver triangle's colour planes can produce.
int ToByte(float v) {
  const float f = v + 0.5f;
  if (!(f > 0)) return 0;
  return f < 255 ? static_cast<int>(f) : 255;
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

void Raster::SetTarget(SDL_Surface* target) {
  // Pixels are written as raw four-byte values, so another format cannot be accepted. On a throw
  // the previous target stays in place.
  if (target && target->format->format != SDL_PIXELFORMAT_RGBA32)
    throw std::invalid_argument("the raster target must be an RGBA32 surface");
  // A null target zeroes the size too, so Clear has no rows to visit and the drawing methods
  // return early.
  pixels_ = target ? static_cast<uint8_t*>(target->pixels) : nullptr;
  width_ = target ? target->w : 0;
  height_ = target ? target->h : 0;
  pitch_ = target ? target->pitch : 0;
}

void Raster::Clear(SDL_Color color) {
  const uint32_t v = Pack(color);
  for (int y = 0; y < height_; ++y) FillSpan(reinterpret_cast<uint32_t*>(pixels_ + y * pitch_), width_, v);
}

void Raster::Draw(const Mesh& mesh, const Affine2& toPixels) {
  // Indices must be valid for both points and colors; an incomplete triple at the end is ignored.
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    auto vertex = [&](int k) { return Vertex{toPixels.Apply(mesh.points[k]), mesh.colors[k]}; };
    FillTriangle(vertex(mesh.indices[i]), vertex(mesh.indices[i + 1]), vertex(mesh.indices[i + 2]));
  }
}

void Raster::FillTriangle(Vertex a, Vertex b, Vertex c) {
  if (!pixels_ || !Finite(a.p) || !Finite(b.p) || !Finite(c.p)) return;
  if (b.p.y < a.p.y) std::swap(a, b);
  if (c.p.y < a.p.y) std::swap(a, c);
  if (c.p.y < b.p.y) std::swap(b, c);
  const float area = Cross(b.p - a.p, c.p - a.p);
  if (area == 0) return;
  const int y0 = FirstCentreAtOrAfter(a.p.y, height_), y1 = FirstCentreAtOrAfter(c.p.y, height_);
  if (y0 >= y1 || std::max({a.p.x, b.p.x, c.p.x}) < 0 || std::min({a.p.x, b.p.x, c.p.x}) > static_cast<float>(width_))
    return;

  const bool solid = SameColor(a.c, b.c) && SameColor(a.c, c.c);
  if (solid && a.c.a == 0) return;
  // Colour channels as planes over the triangle: v(x, y) = v(a) + dx * (x - a.x) + dy * (y - a.y).
  float base[4], dx[4], dy[4];
  const std::array<uint8_t, 4> ca = Channels(a.c), cb = Channels(b.c), cc = Channels(c.c);
  for (int k = 0; k < 4; ++k) {
    const float db = static_cast<float>(cb[k] - ca[k]), dc = static_cast<float>(cc[k] - ca[k]);
    base[k] = ca[k];
    dx[k] = (db * (c.p.y - a.p.y) - dc * (b.p.y - a.p.y)) / area;
    dy[k] = (dc * (b.p.x - a.p.x) - db * (c.p.x - a.p.x)) / area;
  }
  const uint32_t packed = Pack(a.c);

  for (int y = y0; y < y1; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    const float xLong = EdgeX(a.p, c.p, yc);
    const float xShort = yc < b.p.y ? EdgeX(a.p, b.p, yc) : EdgeX(b.p, c.p, yc);
    const int x0 = FirstCentreAtOrAfter(std::min(xLong, xShort), width_);
    const int x1 = FirstCentreAtOrAfter(std::max(xLong, xShort), width_);
    if (x0 >= x1) continue;
    uint8_t* row = pixels_ + y * pitch_;
    if (solid && a.c.a == 255) {
      FillSpan(reinterpret_cast<uint32_t*>(row) + x0, x1 - x0, packed);
    } else if (solid) {
      BlendSpan(row + 4 * x0, x1 - x0, a.c);
    } else {
      const float fx = static_cast<float>(x0) + 0.5f - a.p.x, fy = yc - a.p.y;
      float v[4];
      for (int k = 0; k < 4; ++k) v[k] = base[k] + dx[k] * fx + dy[k] * fy;
      for (int x = x0; x < x1; ++x) {
        auto channel = [&](int k) { return ToByte(v[k]); };
        Blend(row + 4 * x, channel(0), channel(1), channel(2), channel(3));
        for (int k = 0; k < 4; ++k) v[k] += dx[k];
      }
    }
  }
}

// Relies on DrawImage having checked the target and the image format.
void Raster::CopyImage(const SDL_Surface& image, int left, int top, SDL_Color tint) {
  // Clipped to the target: with left = -5, x0 is 0 and the source below starts at texel column 5.
  const int x0 = std::max(left, 0), x1 = std::min(left + image.w, width_);
  const int y0 = std::max(top, 0), y1 = std::min(top + image.h, height_);
  for (int y = y0; y < y1; ++y) {
    const auto* src = static_cast<const uint8_t*>(image.pixels) + (y - top) * image.pitch + 4 * (x0 - left);
    uint8_t* dst = pixels_ + y * pitch_ + 4 * x0;
    for (int x = x0; x < x1; ++x, src += 4, dst += 4) {
      if (src[3] == 0) continue;
      // A tint of 255 leaves a channel exactly as it is.
      Blend(dst, src[0] * tint.r / 255, src[1] * tint.g / 255, src[2] * tint.b / 255, src[3] * tint.a / 255);
    }
  }
}

void Raster::DrawImage(const SDL_Surface& image, const std::array<Vec2, 4>& corners, SDL_Color tint) {
  if (!pixels_ || tint.a == 0 || image.w <= 0 || image.h <= 0) return;
  if (image.format->format != SDL_PIXELFORMAT_RGBA32) throw std::invalid_argument("images must be RGBA32 surfaces");
  const float w = static_cast<float>(image.w), h = static_cast<float>(image.h);
  const Vec2 origin = corners[0];
  // u and v are the top and left sides. The image is mapped as a parallelogram from these two, so
  // the bottom-right corner has no say in the sampling, only in the bounds.
  const Vec2 u = corners[1] - corners[0], v = corners[3] - corners[0];
  for (Vec2 p : corners)
    if (!Finite(p)) return;
  const float det = Cross(u, v);
  // The image has collapsed to a line or its area overflowed, and the inverse mapping divides by
  // det.
  if (det == 0 || !std::isfinite(det)) return;
  // Drawn at its own size and upright, an image lands on whole pixels and is copied exactly.
  if (std::abs(u.x - w) < 1e-3f && std::abs(u.y) < 1e-3f && std::abs(v.x) < 1e-3f && std::abs(v.y - h) < 1e-3f)
    return CopyImage(image, static_cast<int>(std::clamp(std::round(origin.x), -1e6f, 1e6f)),
                     static_cast<int>(std::clamp(std::round(origin.y), -1e6f, 1e6f)), tint);

  // The bounding box limits the loops; pixels in it but outside the image are rejected one by one
  // below.
  float minX = origin.x, maxX = minX, minY = origin.y, maxY = minY;
  for (Vec2 q : corners) {
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  const int x0 = FirstCentreAtOrAfter(minX, width_), x1 = FirstCentreAtOrAfter(maxX, width_);
  const int y0 = FirstCentreAtOrAfter(minY, height_), y1 = FirstCentreAtOrAfter(maxY, height_);

  // Texel coordinates of a pixel centre p: s = w * cross(p - origin, v) / det, t = h * cross(u, p - origin) / det.
  const float dsdx = w * v.y / det, dtdx = -h * u.y / det;
  const auto* src = static_cast<const uint8_t*>(image.pixels);
  auto texel = [&](int x, int y, int k) { return static_cast<float>(src[y * image.pitch + 4 * x + k]); };
  for (int y = y0; y < y1; ++y) {
    const Vec2 start = Vec2{static_cast<float>(x0) + 0.5f, static_cast<float>(y) + 0.5f} - origin;
    // Computed afresh for each row, so rounding errors from the additions do not build up down the
    // image.
    float s = w * Cross(start, v) / det, t = h * Cross(u, start) / det;
    uint8_t* row = pixels_ + y * pitch_;
    for (int x = x0; x < x1; ++x, s += dsdx, t += dtdx) {
      if (!(s >= 0 && t >= 0 && s < w && t < h)) continue;  // NaN too
      // Bilinear between the four nearest texel centres, clamped at the image's edges.
      const float fs = std::max(s - 0.5f, 0.0f), ft = std::max(t - 0.5f, 0.0f);
      // Texel centres lie at half coordinates: s = 2.75 gives fs = 2.25, so texels 2 and 3 are
      // mixed with a weight of 0.25 on the latter. At s = 0.2 the first texel counts alone.
      const int sx = std::min(static_cast<int>(fs), image.w - 1), ty = std::min(static_cast<int>(ft), image.h - 1);
      const int sx1 = std::min(sx + 1, image.w - 1), ty1 = std::min(ty + 1, image.h - 1);
      const float ws = fs - static_cast<float>(sx), wt = ft - static_cast<float>(ty);
      float out[4];
      for (int k = 0; k < 4; ++k) {
        const float top = texel(sx, ty, k) + (texel(sx1, ty, k) - texel(sx, ty, k)) * ws;
        const float bottom = texel(sx, ty1, k) + (texel(sx1, ty1, k) - texel(sx, ty1, k)) * ws;
        out[k] = top + (bottom - top) * wt;
      }
      const int alpha = static_cast<int>(out[3] * tint.a / 255.0f + 0.5f);
      if (alpha <= 0) continue;
      auto channel = [&](int k, uint8_t m) { return static_cast<int>(out[k] * m / 255.0f + 0.5f); };
      Blend(row + 4 * x, channel(0, tint.r), channel(1, tint.g), channel(2, tint.b), alpha);
    }
  }
}

}  // namespace eng
