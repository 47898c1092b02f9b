#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/StopRules.h"
#include "engine/platform/Platform.h"

namespace app {

// What the command line asked for.
struct Options {
  bool headless = false;
  double fps = 60;
  std::optional<uint32_t> seed;  // unset: 1 headless, the time in a window
  eng::Platform platform = eng::Platform::Desktop;
  std::filesystem::path dataDir;  // empty: the per-user folder
  std::string trace;              // empty: none; "-": standard output
  std::string scene;
  StopRules stop;
};

}  // namespace app
