#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

// One SetInt on a store holding N keys, 2,500 to 40,000 (1x to 16x): the whole file is written
// each time, so a linear store costs in proportion to N. In /dev/shm when there is one, so that the
// disk's fsync does not hide the store's own cost.
void BM_SetIntGrowth(benchmark::State& state) {
  const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "storegrowth-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  const fs::path folder = pattern;
  {
    // Seeded as a file: N writes of growing files would cost N times the figure measured.
    std::ofstream seed(folder / "prefs.json");
    seed << R"({"version": 1, "values": {)";
    for (int64_t i = 0; i < state.range(0); ++i) seed << (i ? ", " : "") << "\"KEY_" << i << "\": 0";
    seed << "}}";
  }
  {
    eng::KeyValueStore store(folder / "prefs.json");
    int value = 0;
    for (auto _ : state) store.SetInt("KEY_0", ++value);
    state.SetComplexityN(state.range(0));
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_SetIntGrowth)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
