#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRect.h"

namespace eng {

namespace {
// Below this speed a glide has come to rest (pixels a second).
constexpr float kRestSpeed = 5;
}  // namespace

float ScrollRect::ViewportHeight() const {
  auto* rect = object().GetComponent<UiRect>();
  return rect ? rect->Size().y : 0;
}

float ScrollRect::ViewportTop() const { return ViewportHeight() / 2; }

float ScrollRect::MaxOffset() const {
  auto* rect = content_->GetComponent<UiRect>();
  const float length = rect ? rect->Size().y : 0;
  return std::max(0.0f, length - ViewportHeight());
}

void ScrollRect::Place() {
  offset_ = std::clamp(offset_, 0.0f, MaxOffset());
  const Vec3 at = content_->LocalPosition();
  content_->SetLocalPosition({at.x, ViewportTop() + offset_, at.z});
}

void ScrollRect::SetOffset(float offset) {
  offset_ = offset;
  velocity_ = 0;
  Place();
}

void ScrollRect::CenterOn(float contentY) { SetOffset(contentY - ViewportHeight() / 2); }

void ScrollRect::BeginDrag() {
  dragging_ = true;
  velocity_ = 0;
  draggedThisFrame_ = 0;
}

void ScrollRect::Drag(float dy) {
  offset_ += dy;
  draggedThisFrame_ += dy;
  Place();
}

void ScrollRect::EndDrag() { dragging_ = false; }

void ScrollRect::Scroll(float notches) { SetOffset(offset_ - notches * kWheelStep); }

void ScrollRect::Tick(float dt) {
  if (dt <= 0) return;
  if (dragging_) {
    // Smoothed over a few frames, so one uneven frame does not decide the glide.
    velocity_ = 0.6f * (draggedThisFrame_ / dt) + 0.4f * velocity_;
    draggedThisFrame_ = 0;
    return;
  }
  if (std::abs(velocity_) < kRestSpeed) {
    velocity_ = 0;
    Place();  // the content may have changed its length
    return;
  }
  offset_ += velocity_ * dt;
  velocity_ *= std::pow(deceleration_, dt);
  if (offset_ <= 0 || offset_ >= MaxOffset()) velocity_ = 0;  // the glide stops at either end
  Place();
}

}  // namespace eng
