/*
 * Converts between platforms and their names by searching one table in both directions.
 */
#include "engine/platform/Platform.h"

#include <array>
#include <utility>

namespace eng {

namespace {

// A new platform needs a row here and a larger array size; without a row PlatformName answers
// "unknown".
constexpr std::array<std::pair<Platform, std::string_view>, 3> kNames{{
    {Platform::Android, "android"},
    {Platform::IPhone, "iphone"},
    {Platform::Desktop, "desktop"},
}};

}  // namespace

// The match is case-sensitive: "Android" gives nullopt.
std::optional<Platform> ParsePlatform(std::string_view name) {
  for (const auto& [platform, text] : kNames) {
    if (text == name) return platform;
  }
  return std::nullopt;
}

std::string_view PlatformName(Platform platform) {
  for (const auto& [candidate, text] : kNames) {
    if (candidate == platform) return text;
  }
  return "unknown";
}

}  // namespace eng
