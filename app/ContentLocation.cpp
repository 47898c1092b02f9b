/*
 * Picks the content folder in two parts: the FindContent without arguments gathers the environment
 * variable, the program's path and the build's constants, and the other chooses among them by
 * looking at the disk.
 */
#include "app/ContentLocation.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#if !defined(BA_BUILD_DIR) || !defined(BA_CONTENT_FROM_BIN)
#error "the build folder and the installed content's place come from the build"
#endif

namespace app {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> ExecutablePath() {
#ifdef __EMSCRIPTEN__
  return std::nullopt;  // under node, /proc/self/exe is node itself
#else
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return std::nullopt;
  return self;
#endif
}

}  // namespace

fs::path FindContent(const char* override, const std::optional<fs::path>& executable, const fs::path& fromBin,
                     const fs::path& builtIn, const fs::path& buildDir) {
  if (override && *override) return override;
  if (!executable) return builtIn;
  const fs::path bin = executable->parent_path();
  // A program in /opt/ba/bin with fromBin ../share/boyanimal/content gives
  // /opt/ba/share/boyanimal/content.
  const fs::path installed = (bin / fromBin).lexically_normal();
  std::error_code ec;
  if (fs::is_directory(installed, ec)) return installed;
  // With an error_code a missing build folder counts as no match instead of throwing a filesystem
  // error, so the message below is the one reported.
  if (fs::equivalent(bin, buildDir, ec)) return builtIn;
  throw std::runtime_error("no game content at " + installed.string() +
                           " (set BA_CONTENT_DIR to the content folder to run from elsewhere)");
}

fs::path FindContent() {
  return FindContent(std::getenv("BA_CONTENT_DIR"), ExecutablePath(), BA_CONTENT_FROM_BIN, BA_CONTENT_DIR,
                     BA_BUILD_DIR);
}

}  // namespace app
