#pragma once
#include <span>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Sprite.h"

namespace eng {

// The boundary of a primitive centred on the origin, counter-clockwise for the built-in shapes
// (a polygon keeps its authored order). Curves are flattened finely enough for a full-screen
// ellipse. Replaces the contents of `out`.
void ShapePath(Shape shape, Vec2 size, float corner, std::span<const Vec2> points, std::vector<Vec2>& out);

}  // namespace eng
