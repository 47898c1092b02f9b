/*
 * Walks an object tree and grows one optional box around the corners of its enabled sprites. The
 * starting object is passed down unchanged, so corners from every depth land in the same local
 * space.
 */
#include "engine/render/DrawnBounds.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {

void Gather(const Object& root, const Object& o, std::optional<LocalBox>& box) {
  if (auto* sprite = o.GetComponent<SpriteRenderer>(); sprite && sprite->enabled()) {
    Vec2 half = sprite->sprite().size * 0.5f;
    // All four corners are measured because a rotated child can have its extreme at any of them.
    for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, half}) {
      Vec3 p = &o == &root ? Vec3{corner.x, corner.y, 0}
                           : root.InverseTransformPoint(o.TransformPoint({corner.x, corner.y, 0}));
      Vec2 q{p.x, p.y};
      // The first corner seeds both ends, so the box does not take in the origin by accident.
      if (!box) box = LocalBox{q, q};
      box->min = {std::min(box->min.x, q.x), std::min(box->min.y, q.y)};
      box->max = {std::max(box->max.x, q.x), std::max(box->max.y, q.y)};
    }
  }
  for (const auto& child : o.Children())
    if (child->ActiveSelf()) Gather(root, *child, box);
}

}  // namespace

std::optional<LocalBox> DrawnBounds(const Object& o) {
  std::optional<LocalBox> box;
  Gather(o, o, box);
  return box;
}

}  // namespace eng
