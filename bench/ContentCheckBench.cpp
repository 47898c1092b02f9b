// The full content check of the game's content on 1 to 8 threads, in a world prepared as the
// game prepares its own (its systems declare the names content may use).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/Setup.h"
#include "engine/audio/NullMixer.h"
#include "engine/content/Content.h"
#include "engine/core/World.h"

namespace {

void BM_ContentCheck(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / "boyanimal-checkbench";
  fs::remove_all(data);
  eng::World world;
  app::Options options;
  options.headless = true;
  const app::Setup setup = app::DefaultSetup();
  eng::Content& content =
      app::PrepareWorld(world, options, setup, BA_CONTENT_DIR, data, std::make_unique<eng::NullMixer>());
  for (auto _ : state) content.ValidateAll(static_cast<size_t>(state.range(0)));
  fs::remove_all(data);
}
BENCHMARK(BM_ContentCheck)->ArgName("threads")->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
