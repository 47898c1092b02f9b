#pragma once
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace eng {

// Names a running tween so that it can be stopped. Copyable; a handle to a finished, replaced or
// killed tween (or one whose object is gone) is inactive and Kill does nothing.
class TweenHandle {
 public:
  TweenHandle() = default;

  bool IsActive() const;
  // Stops the tween, leaving the object where it is now.
  void Kill() const;

 private:
  friend class TweenSystem;
  TweenHandle(Ref<Object> target, uint64_t id) : target_(std::move(target)), id_(id) {}

  Ref<Object> target_;
  uint64_t id_ = 0;
};

}  // namespace eng
