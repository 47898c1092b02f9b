#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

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
class Button : public Component {
 public:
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
};

}  // namespace eng
