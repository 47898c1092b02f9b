#pragma once
#include <string_view>

namespace app {

// The names of the events the game writes to the trace (docs/runner.md, a test keeps the two
// alike): --until accepts only these.
inline constexpr std::string_view kTraceEvents[] = {
    "active", "ads",      "analytics", "anim",   "animclear", "animspeed", "attribution", "audio",
    "bar",    "bubble",   "camera",    "cards",  "ended",     "error",     "fade",        "flicker",
    "force",  "gravity",  "item",      "level",  "log",       "nextwave",  "pause",       "popup",
    "result", "scene",    "smoke",     "source", "spin",      "store",     "tap"};

}  // namespace app
