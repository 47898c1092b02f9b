#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace eng {

struct ScreenRect {
  float left, bottom, right, top;
  bool Contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
  Vec2 Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
};

// The rectangle of a user-interface element: `size` pixels centred on its object's position,
// scaled by the object's scale. Pointer clicks hit it when raycastTarget is set.
class UiRect : public Component {
 public:
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  bool RaycastTarget() const { return raycastTarget_; }
  ScreenRect Rect() const;

  static void Fields(FieldList<UiRect>& f) {
    f.Add("size", &UiRect::size_);
    f.Add("raycastTarget", &UiRect::raycastTarget_);
  }

 private:
  Vec2 size_{100, 100};
  bool raycastTarget_ = false;
};

}  // namespace eng
