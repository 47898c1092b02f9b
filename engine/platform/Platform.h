#pragma once
#include <optional>
#include <string_view>

namespace eng {

// What the platform query answers; phone-only behaviour (adverts, analytics) keys off it.
enum class Platform { Android, IPhone, Desktop };

// Accepts exactly "android", "iphone" or "desktop".
std::optional<Platform> ParsePlatform(std::string_view name);
std::string_view PlatformName(Platform platform);

// A browser's user agent read as the platform query would answer on that device: a phone's or
// tablet's browser is that phone (adverts and analytics behave as in the phone's app). Android
// names itself; iPhone, iPad and iPod touch name themselves, except iPadOS, whose Safari asks for
// desktop pages as a Macintosh and is told apart by its touch screen.
Platform PlatformFromUserAgent(std::string_view userAgent, bool touchScreen);

// What the query answers unless told otherwise: the browser's device on the web, else desktop.
Platform DefaultPlatform();

}  // namespace eng
