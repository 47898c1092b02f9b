#pragma once
#include <SDL.h>

#include "engine/math/Vec.h"

namespace eng {

// 8-bit channels of a colour; channels outside 0..1 (effects overshoot on purpose) and NaN clamp.
SDL_Color ColorBytes(Color c);

Color Lerp(Color a, Color b, float t);
SDL_Color Lerp(SDL_Color a, SDL_Color b, float t);

}  // namespace eng
