#pragma once
#include <filesystem>

#include "engine/core/System.h"
#include "engine/store/KeyValueStore.h"

namespace eng {

// The run's key-value store, reachable from game code through the world. What a frame stores is
// synced to the disk at the frame's end (once, however many values it set), before the frame is
// drawn: a level advance, coins or a switch outlast even a power cut once their frame is shown. A
// value stored by a system whose own end of frame comes after this one's waits for the next.
class StoreSystem : public System {
 public:
  explicit StoreSystem(std::filesystem::path file) : store_(std::move(file)) {}
  KeyValueStore& store() { return store_; }
  void EndFrame(World&) override { store_.Sync(); }

 private:
  KeyValueStore store_;
};

}  // namespace eng
