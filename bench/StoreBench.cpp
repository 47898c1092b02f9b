#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// One frame that stores N values on a file holding the game's eight progress keys, made durable
// at the frame's end: N appends to the journal, then one write of the file (fsynced and renamed)
// and one fsync of its folder. A
// level advance stores four values in one frame; most frames that store anything store one. The
// folder is made under BA_BENCH_DIR when set, so the disk that holds the real save folder can be
// measured; otherwise under the system temporary folder.
void BM_DurableFrame(benchmark::State& state) {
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
    store.Sync();
    int coins = 0;
    for (auto _ : state) {
      for (int64_t i = 0; i < state.range(0); ++i) store.SetInt("COIN", ++coins);
      store.Sync();
    }
    state.SetItemsProcessed(coins);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_DurableFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every value the level outcomes store (each level played from its start to the end and to a
// fail at each wave, and entered at each later wave to pass or fail it: 121 runs), replayed on one
// store: 898 values in 499 frames, of which 287 store one value, 58 two, 121 three and 33 four.
// Arg 0 syncs after every value, as every value was once made durable on its own; Arg 1 syncs at
// each frame's end, as the game does now. Each value is appended to the journal; a sync writes
// the file (fsynced, renamed) and fsyncs its folder.
void BM_LevelOutcomesStore(benchmark::State& state) {
  const char* root = std::getenv("BA_BENCH_DIR");
  std::string pattern = ((root ? fs::path(root) : fs::temp_directory_path()) / "storebench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("cannot create a temporary folder");
    return;
  }
  const fs::path folder = pattern;
  std::vector<int> frames;  // values stored in each frame, the four kinds of frame interleaved
  for (int left[] = {287, 58, 121, 33}; left[0] + left[1] + left[2] + left[3] > 0;) {
    for (int n = 0; n < 4; ++n) {
      if (left[n] > 0) {
        --left[n];
        frames.push_back(n + 1);
      }
    }
  }
  const char* keys[] = {"INDEX_INGAME", "INDEX_WAVE", "INDEX_LEVEL", "INDEX_PASSED"};
  const bool syncPerFrame = state.range(0) == 1;
  {
    eng::KeyValueStore store(folder / "prefs.json");
    int value = 0;
    int64_t syncs = 0;
    for (auto _ : state) {
      for (int n : frames) {
        for (int i = 0; i < n; ++i) {
          store.SetInt(keys[i], ++value);
          if (!syncPerFrame) store.Sync(), ++syncs;
        }
        if (syncPerFrame) store.Sync(), ++syncs;
      }
    }
    state.counters["syncs"] = benchmark::Counter(static_cast<double>(syncs), benchmark::Counter::kAvgIterations);
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_LevelOutcomesStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One SetInt on a store holding N keys, 2,500 to 40,000 (1x to 16x): it appends one line to the
// journal, so a store that copied or wrote its values per change would show here in proportion
// to N (the file's write, once a frame, is left out). In /dev/shm when there is one, so that the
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
