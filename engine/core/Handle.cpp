/*
 * Hands out slot indices for entities and reuses freed ones; the generation raised on removal
 * keeps old handles from matching a slot's next occupant.
 */
#include "engine/core/Handle.h"

namespace eng {

uint32_t Registry::Add(Entity* e) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].entity = e;
  return index;
}

void Registry::Remove(uint32_t index, std::string name) {
  Slot& s = slots_[index];
  ++s.generation;
  s.entity = nullptr;
  s.lastName = std::move(name);
  free_.push_back(index);
}

}  // namespace eng
