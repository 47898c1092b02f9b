#pragma once
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "app/Setup.h"

namespace eng {
class Content;
class Mixer;
class World;
}  // namespace eng

namespace app {

// The store's file in the data folder.
inline constexpr const char* kSaveFileName = "prefs.json";

// Gives a world everything a run plays on: the content of `contentRoot` with the setup's
// component types, the store in `dataDir` (its writes traced), audio through `mixer` with the
// synthesized clips, the setup's own systems and the scene loader. Loads no scene.
eng::Content& PrepareWorld(eng::World& world, const Options& options, const Setup& setup,
                           const std::filesystem::path& contentRoot, const std::filesystem::path& dataDir,
                           std::unique_ptr<eng::Mixer> mixer);

}  // namespace app
