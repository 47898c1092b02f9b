// One software-rendered 1080x1920 frame of Level 1's busiest view: the laser with the boy, the
// cards, the progress bar and the banner.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/Setup.h"
#include "engine/audio/NullMixer.h"
#include "engine/backend/OffscreenFrame.h"
#include "engine/core/World.h"

namespace {

void BM_Level1LaserViewFrame(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path data = fs::temp_directory_path() / "boyanimal-drawbench";
  fs::remove_all(data);
  eng::World world;
  app::Options options;
  options.headless = true;
  options.autoplay.level = 1;
  const app::Setup setup = app::DefaultSetup();
  app::PrepareWorld(world, options, setup, BA_CONTENT_DIR, data, std::make_unique<eng::NullMixer>());
  setup.start(world, options);
  // The cards show at the laser about 28.4 s in.
  while (world.trace().Count("bar") < 3 && world.Time() < 60) world.Step(1.0 / 60);  // mark, hide, show
  world.Step(1.0 / 60);
  if (world.trace().Count("bar") < 3) state.SkipWithError("the cards never showed");
  eng::OffscreenFrame frame;
  for (auto _ : state) frame.Render(world);
  fs::remove_all(data);
}
BENCHMARK(BM_Level1LaserViewFrame)->Unit(benchmark::kMillisecond);

}  // namespace
