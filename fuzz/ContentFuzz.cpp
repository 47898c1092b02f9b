// libFuzzer target: the input is one content file, loaded both as a template and as a scene next
// to the shipped content (so it may name real templates, assets and skeletons), under the game's
// content rules. A content fault must surface as eng::ContentError; any other exception, a crash
// or a hang is a finding.
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Setup.h"
#include "engine/EngineComponents.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/synth/ClipSynth.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/core/World.h"
#include "engine/demo/DemoComponents.h"
#include "game/GameComponents.h"

namespace {

namespace fs = std::filesystem;

// A copy of the content folder's layout in memory-backed storage: every folder but templates and
// scenes is linked to the real one; those two hold links to the real files plus the fuzzed file.
fs::path MakeRoot() {
  const fs::path real = BA_CONTENT_DIR;
  std::string pattern = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) / "ba-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) std::abort();
  const fs::path root = pattern;
  for (const auto& entry : fs::directory_iterator(real)) {
    const std::string name = entry.path().filename().string();
    if (name != "templates" && name != "scenes") fs::create_directory_symlink(entry.path(), root / name);
  }
  for (const char* folder : {"templates", "scenes"}) {
    fs::create_directory(root / folder);
    for (const auto& entry : fs::directory_iterator(real / folder)) {
      fs::path link = root / folder / entry.path().filename();
      if (entry.is_directory())
        fs::create_directory_symlink(entry.path(), link);
      else
        fs::create_symlink(entry.path(), link);
    }
  }
  return root;
}

void Write(const fs::path& file, const uint8_t* data, size_t size) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

const fs::path& Root() {
  static const fs::path root = [] {
    spdlog::set_level(spdlog::level::off);
    fs::path r = MakeRoot();
    std::atexit([] { fs::remove_all(Root()); });
    return r;
  }();
  return root;
}

eng::Factory MakeFactory() {
  eng::Factory factory;
  eng::RegisterEngineComponents(factory);
  eng::RegisterDemoComponents(factory);
  RegisterGameComponents(factory);
  return factory;
}

const std::vector<std::string>& ClipNames() {
  static const std::vector<std::string> names = [] {
    eng::ClipLibrary clips;
    eng::ClipSynth::AddAll(clips);
    return clips.Names();
  }();
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& root = Root();
  Write(root / "templates" / "zz-fuzz.json", data, size);
  Write(root / "scenes" / "ZzFuzz.json", data, size);
  // A fresh loader each time: nothing cached from an earlier input.
  eng::Content content(root, MakeFactory());
  app::DeclareContentRules(content);
  content.DeclareNames(std::string(eng::kAudioClipNames), ClipNames());
  eng::World scratch;
  try {
    content.ValidateTemplate(scratch, "zz-fuzz");
  } catch (const eng::ContentError&) {
  }
  try {
    content.ValidateScene(scratch, "ZzFuzz");
  } catch (const eng::ContentError&) {
  }
  return 0;
}
