// The costliest frames the game draws at 1080x1920: result popups over a level (a full-screen dim
// layer over everything else) and the views of Levels 6 and 13 with their cards shown. Each case
// plays headless up to its moment, then renders that frame 40 times; `median_ms` is the median of
// the renders' thread CPU times, which other processes on the machine barely move.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameWorld.h"
#include "app/Options.h"
#include "app/Setup.h"
#include "engine/audio/NullMixer.h"
#include "engine/backend/OffscreenFrame.h"
#include "engine/core/World.h"

namespace {

struct Moment {
  int level;
  std::vector<bool> answers;
  const char* event;  // the frame is drawn `after` seconds past the `count`-th such event
  const char* op;     // of that op only, when not empty
  int count;
  double after;
};

double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_BusiestFrame(benchmark::State& state, const Moment& m) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("boyanimal-framebench-" + std::to_string(m.level));
  fs::remove_all(data);
  {
    eng::World world;
    app::Options options;
    options.headless = true;
    options.autoplay.level = m.level;
    options.autoplay.answers = m.answers;
    const app::Setup setup = app::DefaultSetup();
    app::PrepareWorld(world, options, setup, BA_CONTENT_DIR, data, std::make_unique<eng::NullMixer>());
    int seen = 0;
    world.trace().AddSink([&](const eng::Trace::Fields& line) {
      if (line["ev"] == m.event && (!*m.op || line.value("op", "") == m.op)) ++seen;
    });
    setup.start(world, options);
    while (seen < m.count && world.Time() < 300) world.Step(1.0 / 60);
    const double until = world.Time() + m.after;
    while (world.Time() < until) world.Step(1.0 / 60);
    if (seen < m.count) state.SkipWithError("the moment never came");
    eng::OffscreenFrame frame;
    frame.Render(world);  // text textures are made once, as in play
    std::vector<double> ms;
    for (auto _ : state) {
      const double start = ThreadMs();
      frame.Render(world);
      ms.push_back(ThreadMs() - start);
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
  }
  fs::remove_all(data);
}

const Moment kLevel13Complete{13, {true, true, true}, "popup", "", 1, 1.0};
const Moment kLevel6Complete{6, {true, true}, "popup", "", 1, 1.0};
const Moment kLevel13Continue{13, {false}, "popup", "", 1, 1.0};
const Moment kLevel6Continue{6, {false}, "popup", "", 1, 1.0};
// In play: the last wave's cards, a moment after they slid in.
const Moment kLevel13Cards{13, {true, true}, "cards", "init", 3, 0.5};
const Moment kLevel6Cards{6, {true}, "cards", "init", 2, 0.5};

BENCHMARK_CAPTURE(BM_BusiestFrame, level13_complete, kLevel13Complete)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestFrame, level6_complete, kLevel6Complete)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestFrame, level13_continue, kLevel13Continue)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestFrame, level6_continue, kLevel6Continue)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestFrame, level13_cards, kLevel13Cards)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BusiestFrame, level6_cards, kLevel6Cards)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
