#pragma once
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/math/Vec.h"

namespace eng {

enum class Shape { Rect, RoundRect, Ellipse, Polygon };

template <>
struct EnumNames<Shape> {
  static constexpr std::string_view names[] = {"rect", "roundrect", "ellipse", "polygon"};
};

// A picture drawn from a primitive, in the local units of its object (world units for scene
// sprites, pixels for user-interface images), centred on the object's position.
struct Sprite {
  Shape shape = Shape::Rect;
  Vec2 size{1, 1};
  float corner = 0;            // corner radius of a rounded rectangle
  std::vector<Vec2> points;    // polygon corners, relative to the centre
  Color outline{0, 0, 0, 0};   // drawn when outlineWidth > 0
  float outlineWidth = 0;

  static void Fields(FieldList<Sprite>& f) {
    f.Add("shape", &Sprite::shape);
    f.Add("size", &Sprite::size);
    f.Add("corner", &Sprite::corner);
    f.Add("points", &Sprite::points);
    f.Add("outline", &Sprite::outline);
    f.Add("outlineWidth", &Sprite::outlineWidth);
  }
};

}  // namespace eng
