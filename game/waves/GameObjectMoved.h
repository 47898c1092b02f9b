#pragma once
#include <functional>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

// A move request for WaveMap::Move: walk `current` towards `target` by `speed` world units a
// frame (scripts take it as the frame's duration times a speed of their own, once, when they
// build the request) and run `action` on arrival.
class GameObjectMoved {
 public:
  GameObjectMoved(eng::Ref<eng::Object> current, eng::Ref<eng::Object> target, float speed,
                  std::function<void()> action)
      : current(std::move(current)), target(std::move(target)), speed(speed), action(std::move(action)) {}

  eng::Ref<eng::Object> current;
  eng::Ref<eng::Object> target;
  float speed;
  std::function<void()> action;
};
