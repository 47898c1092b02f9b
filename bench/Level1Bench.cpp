// Level 1's pass path played headless from the level's load to its result popup, as fast as the
// virtual clock goes; reports frames per second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/Setup.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/World.h"

namespace {

void BM_Level1PassPath(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path data = fs::temp_directory_path() / "boyanimal-bench";
  int64_t frames = 0;
  for (auto _ : state) {
    fs::remove_all(data);
    eng::World world;
    app::Options options;
    options.headless = true;
    options.autoplay.level = 1;
    options.autoplay.answers = {true};
    const app::Setup setup = app::DefaultSetup();
    app::PrepareWorld(world, options, setup, BA_CONTENT_DIR, data, std::make_unique<eng::NullMixer>());
    setup.start(world, options);
    while (world.trace().Count("popup") == 0 && world.Time() < 120) world.Step(1.0 / 60);
    if (world.trace().Count("popup") == 0) state.SkipWithError("no popup within 120 s");
    frames += static_cast<int64_t>(world.FrameCount());
  }
  fs::remove_all(data);
  state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Level1PassPath)->Unit(benchmark::kMillisecond);

}  // namespace
