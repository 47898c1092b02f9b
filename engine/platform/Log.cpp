#include "engine/platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

void InitLogging() {
  // Built directly rather than through the registry factory so a second call replaces the logger.
  spdlog::set_default_logger(
      std::make_shared<spdlog::logger>("ba", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()));
  spdlog::set_level(spdlog::level::info);
  const char* env = std::getenv("BA_LOG");
  if (env == nullptr) return;
  const std::string_view name = env;
  // from_str maps any unknown name to off, which would silence the log on a typo.
  const auto level = spdlog::level::from_str(std::string(name));
  if (level == spdlog::level::off && name != "off") {
    spdlog::warn("BA_LOG='{}' is not a log level (trace, debug, info, warn, error, critical, off)", name);
    return;
  }
  SetLogLevel(level);
}

void SetLogLevel(spdlog::level::level_enum level) { spdlog::set_level(level); }

}  // namespace eng
