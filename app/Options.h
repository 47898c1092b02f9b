#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/StopRules.h"
#include "engine/platform/Platform.h"

namespace app {

// A tap at a design-screen point (pixels, origin top left) at a moment of game time.
struct TimedTap {
  float x = 0, y = 0;
  double at = 0;
};

// What the runner plays by itself, through the same pointer-click path a player's taps take.
struct AutoplayOptions {
  std::optional<int> level;  // 1-based: open "Game" at this level
  std::optional<int> wave;   // 1-based, with level
  std::vector<bool> answers;  // for the k-th set of cards: true taps the pass card
  double answerDelay = 0.5;
  std::string onComplete;  // continue | claim | menu
  std::string onContinue;  // pay | ad | wait
  std::string onAdvert;    // close: tap a full-screen advert's close control once it shows
  std::vector<TimedTap> taps;
  std::string screenshot;  // PNG written at screenshotAt
  double screenshotAt = 0;
};

// What the command line asked for.
struct Options {
  bool headless = false;
  double fps = 60;
  std::optional<uint32_t> seed;  // unset: 1 headless, the time in a window
  eng::Platform platform = eng::DefaultPlatform();
  std::filesystem::path dataDir;  // empty: the per-user folder
  std::string trace;              // empty: none; "-": standard output
  std::string scene;
  std::optional<bool> adsSelfClose;  // unset: full-screen adverts close themselves headless only
  StopRules stop;
  AutoplayOptions autoplay;
};

}  // namespace app
