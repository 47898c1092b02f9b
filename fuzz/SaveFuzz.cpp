// libFuzzer target: the input is what a start finds in the store's folder: the file, and after
// the first NUL byte (when there is one) the journal a cut-off run left beside it. Whatever they
// hold, the store must open without throwing and leave no journal behind once it ends, and a
// value written afterwards must read back from a fresh store.
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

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

void Write(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& folder = Folder();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  const fs::path file = folder / "prefs.json";
  const fs::path journal = folder / "prefs.json.journal";
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  Write(file, input.substr(0, split));
  if (split != std::string_view::npos) Write(journal, input.substr(split + 1));

  int next = 0;
  {
    eng::KeyValueStore store(file);
    const int coin = store.GetInt("COIN", 0);
    next = coin == 7 ? 8 : 7;
    store.SetInt("COIN", next);
  }
  if (fs::exists(fs::symlink_status(journal))) std::abort();
  if (eng::KeyValueStore(file).GetInt("COIN") != next) std::abort();
  return 0;
}
