#pragma once
#include <cstdint>

namespace eng {

// Names one frame routine of the component that started it, for Component::StopRoutine.
// An empty handle (id 0) stands for a routine that ended before it could be kept.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace eng
