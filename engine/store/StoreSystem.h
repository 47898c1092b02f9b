#pragma once
#include <filesystem>

#include "engine/core/System.h"
#include "engine/store/KeyValueStore.h"

namespace eng {

// The run's key-value store, reachable from game code through the world.
class StoreSystem : public System {
 public:
  explicit StoreSystem(std::filesystem::path file) : store_(std::move(file)) {}
  KeyValueStore& store() { return store_; }

 private:
  KeyValueStore store_;
};

}  // namespace eng
