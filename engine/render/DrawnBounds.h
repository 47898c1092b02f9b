#pragma once
#include <optional>

#include "engine/math/Vec.h"

namespace eng {

class Object;

// An axis-aligned box in one object's local units.
struct LocalBox {
  Vec2 min, max;
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
};

// What `o` draws with its sprite renderers, its own and those of its active descendants, as a box
// in o's local units (each sprite's corners carried through the transforms between them).
// Skeletons and line renderers are not measured. Empty when nothing is drawn.
std::optional<LocalBox> DrawnBounds(const Object& o);

}  // namespace eng
