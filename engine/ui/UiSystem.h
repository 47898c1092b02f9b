#pragma once
#include <vector>

#include "engine/core/System.h"
#include "engine/math/Vec.h"

namespace eng {

class Object;

// Pointer input for the user interface. Clicks queued from any source (the window, autoplay,
// tests) are delivered at the start of the next frame to the front-most hit element.
class UiSystem : public System {
 public:
  // A click at a design-screen point, origin bottom left.
  void Click(Vec2 screenPoint) { pending_.push_back(screenPoint); }
  // A click given with the origin at the top left, as taps are written on the command line.
  void ClickTopLeft(Vec2 p);
  // The front-most raycast target under the point, or nullptr.
  Object* HitTest(World& world, Vec2 screenPoint) const;

  void BeginFrame(World& world) override;

 private:
  std::vector<Vec2> pending_;
};

}  // namespace eng
