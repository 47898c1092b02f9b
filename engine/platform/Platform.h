#pragma once
#include <optional>
#include <string_view>

namespace eng {

// What the platform query answers; phone-only behaviour (adverts, analytics) keys off it.
enum class Platform { Android, IPhone, Desktop };

// Accepts exactly "android", "iphone" or "desktop".
std::optional<Platform> ParsePlatform(std::string_view name);
std::string_view PlatformName(Platform platform);

}  // namespace eng
