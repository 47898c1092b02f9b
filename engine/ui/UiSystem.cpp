/*
 * Turns the pointer events queued since the last frame into taps, button presses and scroll drags.
 * BeginFrame replays them in arrival order. A press records its point, its scroll view and its
 * button, and the moves and the release that follow work from that record instead of looking for a
 * new view.
 */
#include "engine/ui/UiSystem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiOrder.h"
#include "engine/ui/UiRect.h"

namespace eng {

void UiSystem::ClickTopLeft(Vec2 p) { Click({p.x, kScreenHeight - p.y}); }

Object* UiSystem::HitTest(World& world, Vec2 point) const {
  auto order = UiDrawOrder(world);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* rect = it->object->GetComponent<UiRect>();
    if (rect && rect->RaycastTarget() && rect->IsActiveAndEnabled() && rect->Rect().Contains(point))
      return it->object;
  }
  return nullptr;
}

ScrollRect* UiSystem::ScrollRectAt(World& world, Vec2 point) const {
  // Climbs from the front-most hit element, so a view is found only when it or something inside it
  // is a raycast target; of nested views the innermost enabled one wins.
  for (Object* o = HitTest(world, point); o; o = o->Parent())
    if (auto* scroll = o->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled()) return scroll;
  return nullptr;
}

// The nearest control at or above the hit element, as a tap on a card's picture means a tap on
// the card; else the hit element itself.
Object* UiSystem::TargetAt(World& world, Vec2 p) const {
  Object* hit = HitTest(world, p);
  for (Object* o = hit; o; o = o->Parent())
    if (o->GetComponent<Button>()) return o;
  return hit;
}

void UiSystem::Release() {
  if (Button* button = pressedButton_.get()) button->SetPressed(false);
  pressedButton_ = {};
}

void UiSystem::Deliver(World& world, Vec2 p) {
  Object* target = TargetAt(world, p);
  world.trace().Write("tap", {{"x", std::round(p.x)},
                              {"y", std::round(kScreenHeight - p.y)},
                              {"target", target ? Trace::Fields(target->Name()) : Trace::Fields(nullptr)}});
  if (!target) return;
  // Walks a copy, since a click handler may add or remove components on the target.
  for (auto& c : std::vector(target->Components()))
    if (c->enabled()) c->NotifyPointerClick();
}

void UiSystem::BeginFrame(World& world) {
  // The queue is emptied before delivery, so an event queued by a click handler waits for the next
  // frame.
  auto events = std::move(pending_);
  pending_.clear();
  for (const Event& e : events) {
    switch (e.kind) {
      case Kind::Click:
        Deliver(world, e.point);
        break;
      case Kind::Down:
        pressed_ = true;
        dragging_ = false;
        pressedAt_ = last_ = e.point;
        dragged_ = Ref<ScrollRect>(ScrollRectAt(world, e.point));
        Release();
        if (Object* target = TargetAt(world, e.point))
          if (auto* button = target->GetComponent<Button>()) {
            button->SetPressed(true);
            pressedButton_ = Ref<Button>(button);
          }
        break;
      case Kind::Move:
        if (!pressed_) break;
        // Distance is measured straight from the press point: 24 pixels is still a tap, 25 a drag.
        // Without a scroll view under the press, dragging_ stays false and the release is a tap.
        if (!dragging_ && dragged_ && std::hypot(e.point.x - pressedAt_.x, e.point.y - pressedAt_.y) > kDragThreshold) {
          dragging_ = true;
          Release();  // a drag presses nothing
          dragged_->BeginDrag();
        }
        // Passes on only the step since the last event: after a press at y 100, moves to 110 and
        // 130 start the drag with 20, not 30.
        if (dragging_ && dragged_) dragged_->Drag(e.point.y - last_.y);
        last_ = e.point;
        break;
      case Kind::Up:
        if (!pressed_) break;
        pressed_ = false;
        Release();  // at its own size again before the release is hit-tested
        if (!dragging_) {
          Deliver(world, e.point);
        } else if (ScrollRect* scroll = dragged_.get()) {
          scroll->Drag(e.point.y - last_.y);
          scroll->EndDrag();
        }
        dragging_ = false;
        dragged_ = {};
        break;
      case Kind::Wheel:
        if (ScrollRect* scroll = ScrollRectAt(world, e.point)) scroll->Scroll(e.notches);
        break;
    }
  }
}

}  // namespace eng
