/*
 * Decodes a click's argument from JSON, shrinks the object while pressed and dispatches clicks.
 * Dispatch does not look at the pressed state, only at whether the button is interactable.
 */
#include "engine/ui/Button.h"

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {

void FieldCodec<CallArg>::Read(const Json& j, CallArg& out, BindContext& ctx) {
  // Integers are tested before numbers in general, so 3 arrives as int and 3.0 as float.
  if (j.is_null())
    out = std::monostate{};
  else if (j.is_boolean())
    out = j.get<bool>();
  else if (j.is_number_integer())
    out = j.get<int>();
  else if (j.is_number())
    out = j.get<float>();
  else if (j.is_string())
    out = j.get<std::string>();
  else
    ctx.Fail("expected true, false, a number or a string");
}

void Button::SetPressed(bool pressed) {
  // A release passes even when not interactable, so disabling mid-press still lets the scale come
  // back.
  if (pressed == pressed_ || (pressed && !interactable_)) return;
  pressed_ = pressed;
  if (pressed) {
    releasedScale_ = object().LocalScale();
    object().SetLocalScale({releasedScale_.x * kPressedScale, releasedScale_.y * kPressedScale, releasedScale_.z});
  } else {
    object().SetLocalScale(releasedScale_);
  }
}

void Button::OnPointerClick() {
  if (!interactable_) return;
  // Copies: a handler may destroy or rebuild this button.
  auto targets = onClick_;
  auto listeners = listeners_;
  for (auto& t : targets) {
    Object* o = t.target.get();
    // A target already gone, perhaps through an earlier handler, is skipped without the warning
    // below.
    if (!o) continue;
    bool called = false;
    for (auto& c : std::vector(o->Components()))
      if (c->HasMethod(t.method)) {
        called = true;
        c->world().RunGuarded(*c, t.method, [&] { c->Call(t.method, t.arg); });
      }
    if (!called) spdlog::warn("button {}: no method '{}' on {}", object().Name(), t.method, o->Name());
  }
  for (auto& fn : listeners) fn();
}

}  // namespace eng
