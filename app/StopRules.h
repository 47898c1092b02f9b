#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class World;
}

namespace app {

// --until EV[:N]: the N-th (1-based) event named EV.
struct StopAtEvent {
  std::string ev;
  int count = 1;
};

// Parses "EV" or "EV:N" with N >= 1; nullopt for anything else.
std::optional<StopAtEvent> ParseStopAtEvent(std::string_view text);

// When a run ends by itself, checked at the end of every frame (and once after start-up, which
// counts as frame 0).
struct StopRules {
  std::optional<double> maxSeconds;  // of game time
  std::optional<StopAtEvent> until;

  bool Reached(eng::World& world) const;
};

}  // namespace app
