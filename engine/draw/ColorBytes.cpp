/*
 * Converts float colours to bytes and blends colours channel by channel, alpha included.
 */
#include "engine/draw/ColorBytes.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
Uint8 Channel(float v) {
  if (!(v > 0)) return 0;  // also NaN
  // Rounds to nearest: 0.5 gives 127.5, stored as 128.
  return static_cast<Uint8>(std::lround(std::min(v, 1.0f) * 255.0f));
}
}  // namespace

SDL_Color ColorBytes(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

SDL_Color Lerp(SDL_Color a, SDL_Color b, float t) {
  // The difference is an int, so falling channels work: 200 to 100 at 0.25 gives 175.
  auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace eng
