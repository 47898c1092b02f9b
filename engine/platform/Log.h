#pragma once
#include <spdlog/spdlog.h>

// Modules log through spdlog directly; this only installs the default logger once at start-up.
namespace eng {

// Makes the default logger write to stderr, at the level named by the environment variable BA_LOG
// (trace, debug, info, warn, error, critical, off; info when unset). An unknown name is reported
// and leaves the level at info.
void InitLogging();

void SetLogLevel(spdlog::level::level_enum level);

}  // namespace eng
