#pragma once
#include <filesystem>

#include "app/Options.h"

namespace app {

// The files a run writes at the user's word (--trace, --screenshot) may not be files the game
// keeps for itself: a trace inside the data folder would truncate the save (or its backup, or the
// content stamp) before the store reads it. Throws FlagError naming the flag; run before any
// file is opened.
void CheckOutputPaths(const Options& options, const std::filesystem::path& dataDir);

}  // namespace app
