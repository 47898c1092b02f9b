/*
 * Measures half extents from the centre, using absolute scales so that a mirrored object's
 * negative scale does not swap the edges.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Object.h"

namespace eng {

ScreenRect UiRect::Rect() const {
  Vec3 p = object().Position();
  Vec3 s = object().LossyScale();
  float hw = size_.x * std::abs(s.x) / 2, hh = size_.y * std::abs(s.y) / 2;
  return {p.x - hw, p.y - hh, p.x + hw, p.y + hh};
}

}  // namespace eng
