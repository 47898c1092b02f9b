// libFuzzer target: the input is the store's file as found at start. Whatever it holds, the store
// must open without throwing, and a value written afterwards must read back from a fresh store.
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  static const fs::path folder = [] {
    spdlog::set_level(spdlog::level::off);
    std::string pattern = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) / "ba-savefuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    std::atexit([] { fs::remove_all(Folder()); });
    return fs::path(pattern);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& folder = Folder();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  const fs::path file = folder / "prefs.json";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  eng::KeyValueStore store(file);
  const int coin = store.GetInt("COIN", 0);
  const int next = coin == 7 ? 8 : 7;
  store.SetInt("COIN", next);
  if (eng::KeyValueStore(file).GetInt("COIN") != next) std::abort();
  return 0;
}
