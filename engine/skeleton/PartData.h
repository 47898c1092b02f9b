#pragma once
#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace eng {

enum class PartShape { Rect, RoundRect, Ellipse, Poly };

// A drawn shape riding on a bone, described in the bone's local space.
struct PartData {
  std::string name;
  int bone = 0;
  PartShape shape = PartShape::Rect;
  Vec2 offset;               // centre of the shape relative to the bone
  float rotation = 0;        // degrees, relative to the bone
  Vec2 size;                 // width and height of rects and ellipses
  float radius = 0;          // corner radius of a RoundRect
  std::vector<Vec2> points;  // outline of a Poly, relative to offset
  Color color;
  int order = 0;  // parts are stored sorted by this, back to front
};

}  // namespace eng
