#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"

namespace eng {

// The kind under which the game declares its layer names to the content (Content::DeclareNames),
// so that a renderer naming another layer fails the load.
inline constexpr std::string_view kSortingLayerNames = "sorting layer";

// The ordered sorting-layer names of the game; drawing and hit-testing go by a layer's position.
class SortingLayers : public System {
 public:
  explicit SortingLayers(std::vector<std::string> names) : names_(std::move(names)) {}
  // Unknown names (set by code; content is checked) sort with the first layer.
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
