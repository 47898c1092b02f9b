#pragma once
#include <filesystem>
#include <optional>

namespace app {

// Where the game's read-only content is, in this order: $BA_CONTENT_DIR when set (tests run on
// copies); the installed content at its place relative to the program's own folder (such as
// ../share/boyanimal/content), so an install prefix or an unpacked package runs where it lies; the
// source tree's content for a program still in the folder it was built in, or whose own path
// cannot be read (the browser). Anything else throws, naming the folder it looked for.
std::filesystem::path FindContent();

// The same choice from its inputs; `fromBin` is relative to the program's folder.
std::filesystem::path FindContent(const char* override,
                                  const std::optional<std::filesystem::path>& executable,
                                  const std::filesystem::path& fromBin, const std::filesystem::path& builtIn,
                                  const std::filesystem::path& buildDir);

}  // namespace app
