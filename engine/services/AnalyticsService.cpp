/*
 * Validates an event completely, then sends it to two places: the world's trace and a log file
 * with one JSON object per line. The trace gets the parameters beside the name, while the log
 * nests them under "params" and adds the game time.
 */
#include "engine/services/AnalyticsService.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include "engine/core/World.h"

namespace eng {

namespace {

constexpr size_t kMaxNameLength = 40;
constexpr size_t kMaxParams = 25;

// Accepts "level_1" but not "1st" or an empty name. The emptiness test comes first because name[0]
// is read after it.
void CheckName(std::string_view what, std::string_view name) {
  // Takes unsigned char because std::isalnum is undefined for negative values.
  auto isWordChar = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  bool ok = !name.empty() && name.size() <= kMaxNameLength && std::isalpha(static_cast<unsigned char>(name[0])) &&
            std::all_of(name.begin(), name.end(), isWordChar);
  if (!ok)
    throw std::invalid_argument("analytics: " + std::string(what) + " '" + std::string(name) +
                                "' must be 1 to 40 letters, digits or underscores, starting with a letter");
}

void CheckParams(const AnalyticsService::Params& params) {
  if (params.size() > kMaxParams) throw std::invalid_argument("analytics: more than 25 parameters");
  for (size_t i = 0; i < params.size(); ++i) {
    const std::string& key = params[i].first;
    CheckName("parameter", key);
    // In the flat trace fields this key would overwrite the event's name.
    if (key == "name") throw std::invalid_argument("analytics: a parameter may not be called 'name'");
    for (size_t j = 0; j < i; ++j)
      if (params[j].first == key) throw std::invalid_argument("analytics: parameter '" + key + "' given twice");
  }
}

}  // namespace

AnalyticsService::AnalyticsService(World& world, std::filesystem::path dataDir)
    : world_(world), logFile_(std::move(dataDir) / kLogFileName) {}

void AnalyticsService::LogEvent(std::string_view name, const Params& params) {
  CheckName("event name", name);
  CheckParams(params);

  Trace::Fields fields{{"name", name}};
  // Made an object explicitly, so an event without parameters still logs {}.
  Trace::Fields values = Trace::Fields::object();
  for (const auto& [key, value] : params) {
    fields[key] = value;
    values[key] = value;
  }
  world_.trace().Write("analytics", fields);

  Trace::Fields line{{"t", world_.Time()}, {"name", name}, {"params", values}};
  // A directory error is not examined here; opening the file then fails, and the check after the
  // flush reports it.
  std::error_code ec;
  std::filesystem::create_directories(logFile_.parent_path(), ec);
  std::ofstream out(logFile_, std::ios::app);
  out << line.dump() << '\n';
  out.flush();
  if (!out) spdlog::warn("analytics: cannot write the events log {}", logFile_.string());
}

}  // namespace eng
