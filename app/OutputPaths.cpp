#include "app/OutputPaths.h"

#include <algorithm>

#include "app/FlagError.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The path as the system resolves it (links followed as far as they exist), without a trailing
// separator, so that two spellings of one place compare equal.
fs::path Resolved(const fs::path& path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec).lexically_normal();
  if (p.has_filename() || p == p.root_path()) return p;
  return p.parent_path();
}

bool Inside(const fs::path& file, const fs::path& folder) {
  const fs::path f = Resolved(file), d = Resolved(folder);
  return std::mismatch(d.begin(), d.end(), f.begin(), f.end()).first == d.end();
}

void CheckOutsideData(const char* flag, const std::string& file, const fs::path& dataDir) {
  if (Inside(file, dataDir))
    throw FlagError(std::string(flag) + ": '" + file + "' is inside the data folder " + dataDir.string() +
                    ", whose files the game keeps for itself");
}

}  // namespace

void CheckOutputPaths(const Options& o, const fs::path& dataDir) {
  const std::string& shot = o.autoplay.screenshot;
  if (!o.trace.empty() && o.trace != "-") {
    CheckOutsideData("--trace", o.trace, dataDir);
    if (!shot.empty() && Resolved(o.trace) == Resolved(shot))
      throw FlagError("--trace: '" + o.trace + "' is also the --screenshot file");
  }
  if (!shot.empty()) CheckOutsideData("--screenshot", shot, dataDir);
}

}  // namespace app
