#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vec.h"

namespace eng {

// A method called by name on a component of `target` when the button is clicked.
struct ClickTarget {
  Ref<Object> target;
  std::string method;
  CallArg arg;
  static void Fields(FieldList<ClickTarget>& f) {
    // A click that calls nothing would leave the player stuck: both must be given.
    f.Require("target", &ClickTarget::target);
    f.Require("method", &ClickTarget::method);
    f.Add("arg", &ClickTarget::arg);
  }
};

template <>
struct FieldCodec<CallArg> {
  static void Read(const Json& j, CallArg& out, BindContext& ctx);
};

// A clickable control: on a pointer click it calls its content-bound targets, then its listeners.
// From the press to the release it shows itself pressed, a little smaller.
class Button : public Component {
 public:
  static constexpr float kPressedScale = 0.92f;

  // By the pointer (UiSystem): true on the press, false on the release or when it becomes a drag.
  void SetPressed(bool pressed);
  bool Pressed() const { return pressed_; }

  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  static void Fields(FieldList<Button>& f) {
    f.Add("onClick", &Button::onClick_);
    f.Add("interactable", &Button::interactable_);
  }

 protected:
  void OnPointerClick() override;

 private:
  std::vector<ClickTarget> onClick_;
  std::vector<std::function<void()>> listeners_;
  bool interactable_ = true;
  bool pressed_ = false;
  Vec3 releasedScale_{1, 1, 1};
};

}  // namespace eng
