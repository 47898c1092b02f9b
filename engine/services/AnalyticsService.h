#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/System.h"

namespace eng {

class World;

// Stand-in for an analytics SDK: each event goes to the trace ("analytics": the name, then the
// parameters in their order) and is appended to a local JSON Lines log in the data folder.
class AnalyticsService : public System {
 public:
  using Params = std::vector<std::pair<std::string, int64_t>>;
  static constexpr std::string_view kLogFileName = "analytics-events.jsonl";

  AnalyticsService(World& world, std::filesystem::path dataDir);

  // Names (event and parameters) are 1 to 40 letters, digits or underscores starting with a
  // letter; parameters are unique, at most 25, and none is called "name" (the trace's own field).
  // std::invalid_argument otherwise, and nothing is sent. A log that cannot be written is
  // reported as a warning; the event still reaches the trace.
  void LogEvent(std::string_view name, const Params& params);

  const std::filesystem::path& LogFile() const { return logFile_; }

 private:
  World& world_;
  std::filesystem::path logFile_;
};

}  // namespace eng
