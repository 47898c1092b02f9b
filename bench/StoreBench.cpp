#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// One durable SetInt (temporary file, fsync, rename, folder fsync) on a file holding the game's
// eight progress keys. The folder is made under BA_BENCH_DIR when set, so the disk that holds the
// real save folder can be measured; otherwise under the system temporary folder.
void BM_DurableSetInt(benchmark::State& state) {
  const char* root = std::getenv("BA_BENCH_DIR");
  std::string pattern = ((root ? fs::path(root) : fs::temp_directory_path()) / "storebench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  const fs::path folder = pattern;
  {
    eng::KeyValueStore store(folder / "prefs.json");
    for (const char* key : {"INDEX_MAP", "INDEX_LEVEL", "INDEX_WAVE", "INDEX_PASSED", "COIN", "INDEX_INGAME",
                            "IS_MUTE_SOUND", "IS_MUTE_SOUND_ALL"}) {
      store.SetInt(key, 0);
    }
    int coins = 0;
    for (auto _ : state) store.SetInt("COIN", ++coins);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_DurableSetInt)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
