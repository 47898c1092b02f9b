/*
 * Decides when a run ends by itself, by game time or by a count of traced events, whichever is met
 * first. With neither set, it never ends a run.
 */
#include "app/StopRules.h"

#include <charconv>

#include "engine/core/World.h"

namespace app {

namespace {
// The clock is a sum of frame durations; 20 frames of 0.1 s must reach 2 s.
constexpr double kClockSlack = 1e-9;
}  // namespace

std::optional<StopAtEvent> ParseStopAtEvent(std::string_view text) {
  StopAtEvent stop;
  size_t colon = text.find(':');
  stop.ev = std::string(text.substr(0, colon));
  // "Win" keeps the count of 1, "Win:3" gives 3, and ":3" is refused for its empty name.
  if (stop.ev.empty()) return std::nullopt;
  if (colon == std::string_view::npos) return stop;
  std::string_view n = text.substr(colon + 1);
  auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), stop.count);
  if (n.empty() || error != std::errc() || end != n.data() + n.size() || stop.count < 1) return std::nullopt;
  return stop;
}

bool StopRules::Reached(eng::World& world) const {
  if (maxSeconds && world.Time() + kClockSlack >= *maxSeconds) return true;
  // At least, not exactly: several events in one frame can carry the count past N.
  return until && world.trace().Count(until->ev) >= until->count;
}

}  // namespace app
