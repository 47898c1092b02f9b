#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/math/Vec.h"

namespace eng {

class Object;
class Button;
class ScrollRect;

// Pointer input for the user interface, queued from any source (the window, autoplay, tests) and
// delivered at the start of the next frame. A click goes to the front-most hit element. A press,
// moves and a release make a tap (a click at the release) unless the pointer travelled more than
// kDragThreshold: then they drag the scroll view under the press, and the release opens nothing.
class UiSystem : public System {
 public:
  static constexpr float kDragThreshold = 24;  // design pixels, about a fingertip's wobble

  // A click at a design-screen point, origin bottom left.
  void Click(Vec2 screenPoint) { Queue(Kind::Click, screenPoint); }
  // A click given with the origin at the top left, as taps are written on the command line.
  void ClickTopLeft(Vec2 p);
  void PointerDown(Vec2 screenPoint) { Queue(Kind::Down, screenPoint); }
  void PointerMove(Vec2 screenPoint) { Queue(Kind::Move, screenPoint); }
  void PointerUp(Vec2 screenPoint) { Queue(Kind::Up, screenPoint); }
  // Wheel notches with the pointer at the point; positive away from the user.
  void Wheel(Vec2 screenPoint, float notches) { Queue(Kind::Wheel, screenPoint, notches); }

  // The front-most raycast target under the point, or nullptr.
  Object* HitTest(World& world, Vec2 screenPoint) const;

  void BeginFrame(World& world) override;

 private:
  enum class Kind { Click, Down, Move, Up, Wheel };
  struct Event {
    Kind kind;
    Vec2 point;
    float notches;
  };
  void Queue(Kind kind, Vec2 point, float notches = 0) { pending_.push_back({kind, point, notches}); }
  void Deliver(World& world, Vec2 point);
  Object* TargetAt(World& world, Vec2 point) const;
  void Release();
  ScrollRect* ScrollRectAt(World& world, Vec2 point) const;

  std::vector<Event> pending_;
  bool pressed_ = false;
  bool dragging_ = false;
  Vec2 pressedAt_{0, 0};
  Vec2 last_{0, 0};
  Ref<ScrollRect> dragged_;
  Ref<Button> pressedButton_;
};

}  // namespace eng
