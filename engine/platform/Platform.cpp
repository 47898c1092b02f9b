/*
 * Translates platforms to and from their query names and chooses the default platform. Both
 * directions read one table, so a name that parses is the name given back. Under Emscripten the
 * default comes from the browser's user agent and touch support; the matching itself is a plain
 * string search, usable in any build.
 */
#include "engine/platform/Platform.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

constexpr std::array<std::pair<Platform, std::string_view>, 3> kNames{{
    {Platform::Android, "android"},
    {Platform::IPhone, "iphone"},
    {Platform::Desktop, "desktop"},
}};

#ifdef __EMSCRIPTEN__
// Empty under node, which has no navigator (nor a device).
EM_JS(char*, BrowserUserAgent, (), {
  const ua = typeof navigator === 'object' && navigator.userAgent ? navigator.userAgent : "";
  return allocateUTF8(ua);
});
EM_JS(int, BrowserHasTouch, (), { return typeof navigator === 'object' && navigator.maxTouchPoints > 1 ? 1 : 0; });
#endif

}  // namespace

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

Platform PlatformFromUserAgent(std::string_view ua, bool touchScreen) {
  if (ua.find("Android") != std::string_view::npos) return Platform::Android;
  for (std::string_view device : {"iPhone", "iPad", "iPod"}) {
    if (ua.find(device) != std::string_view::npos) return Platform::IPhone;
  }
  // With touch, a Macintosh agent gives IPhone; without it, the same agent falls through to
  // Desktop.
  if (touchScreen && ua.find("Macintosh") != std::string_view::npos) return Platform::IPhone;
  return Platform::Desktop;
}

Platform DefaultPlatform() {
#ifdef __EMSCRIPTEN__
  char* ua = BrowserUserAgent();
  const Platform platform = PlatformFromUserAgent(ua, BrowserHasTouch() != 0);
  // The caller owns the string BrowserUserAgent allocated. The result is an enum and keeps no view
  // of it, so it can go now.
  free(ua);
  return platform;
#else
  return Platform::Desktop;
#endif
}

}  // namespace eng
