// Resuming and cancelling frame-waiting routines: the cost per routine should not grow with
// the number of routines waiting (16 to 16,384). Compare the per-item times across sizes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

struct Waiter : eng::Component {
  eng::Task EveryFrame() {
    for (;;) co_await eng::NextFrame();
  }
};

std::vector<Waiter*> MakeWaiters(eng::World& world, int n) {
  std::vector<Waiter*> waiters;
  for (int i = 0; i < n; ++i) waiters.push_back(world.CreateObject("w").AddComponent<Waiter>());
  return waiters;
}

// One frame: every routine resumes once and waits for the next frame again.
void BM_ResumeFrameWaiters(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::World world;
  for (Waiter* w : MakeWaiters(world, n)) w->StartRoutine(w->EveryFrame());
  world.Step(1.0 / 60);
  for (auto _ : state) world.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ResumeFrameWaiters)->RangeMultiplier(4)->Range(16, 16384)->Unit(benchmark::kMicrosecond);

// Every routine is started, suspends on a frame wait, and is stopped (its wait cancelled).
void BM_CancelFrameWaiters(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::World world;
  const std::vector<Waiter*> waiters = MakeWaiters(world, n);
  for (auto _ : state) {
    for (Waiter* w : waiters) w->StartRoutine(w->EveryFrame());
    for (Waiter* w : waiters) w->StopAllRoutines();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_CancelFrameWaiters)->RangeMultiplier(4)->Range(16, 16384)->Unit(benchmark::kMicrosecond);

}  // namespace
