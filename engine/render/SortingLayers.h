#pragma once
#include <string>
#include <vector>

#include "engine/core/System.h"

namespace eng {

// The ordered sorting-layer names of the game; drawing and hit-testing go by a layer's position.
class SortingLayers : public System {
 public:
  explicit SortingLayers(std::vector<std::string> names) : names_(std::move(names)) {}
  // Unknown names sort with the first layer.
  int Index(const std::string& name) const {
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return static_cast<int>(i);
    return 0;
  }
  const std::vector<std::string>& Names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace eng
