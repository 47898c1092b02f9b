#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace eng {

// A vertical scroll view: its UiRect is the viewport, `content` the object that moves. The
// content's position marks the content's top edge and its UiRect's height is its length; offset
// 0 puts that top at the viewport's top, and the offset runs down to the content's length less
// the viewport's. Dragged by the pointer (UiSystem), it glides on after a release and slows as a
// phone's list does; the wheel moves it in steps.
class ScrollRect : public Component {
 public:
  static constexpr float kWheelStep = 160;  // pixels a notch of the wheel moves the content

  static void Fields(FieldList<ScrollRect>& f) {
    f.Require("content", &ScrollRect::content_);
    f.Add("deceleration", &ScrollRect::deceleration_);
  }

  void SetContent(Object& content) { content_ = Ref<Object>(&content); }
  float Offset() const { return offset_; }
  float MaxOffset() const;
  // Moves the content to `offset`, within range, and stops any glide.
  void SetOffset(float offset);
  // Centres the point `contentY` pixels below the content's top in the viewport, within range.
  void CenterOn(float contentY);
  float Velocity() const { return velocity_; }

  // The pointer path: dy is the pointer's move up the screen since the last call, in pixels.
  void BeginDrag();
  void Drag(float dy);
  void EndDrag();
  // Wheel notches, positive away from the user (the content moves down: the view shows what is above).
  void Scroll(float notches);

 protected:
  void Start() override { Place(); }
  // Measures the drag's speed, or glides and slows after a release.
  void Tick(float dt) override;

 private:
  void Place();
  float ViewportTop() const;
  float ViewportHeight() const;

  Ref<Object> content_;
  float deceleration_ = 0.135f;  // share of the glide's speed left after a second
  float offset_ = 0;
  float velocity_ = 0;      // pixels a second, positive when the offset grows
  float draggedThisFrame_ = 0;
  bool dragging_ = false;
};

}  // namespace eng
