#include <gtest/gtest.h>

#include <vector>

#include "app/FixedStepClock.h"
#include "app/FrameLoop.h"
#include "engine/audio/Mixer.h"
#include "engine/core/World.h"

namespace app {
namespace {

// A real-time backend whose clock the test sets: each displayed frame takes the given real time.
class ClockedBackend : public Backend {
 public:
  double now = 0;
  bool paused = false;
  int presents = 0;
  std::vector<uint64_t> framesAtPresent;  // the world's frame count at each drawing

  std::unique_ptr<eng::Mixer> MakeMixer() override { return nullptr; }
  bool PumpEvents(eng::World&) override { return true; }
  int StepsDue() override { return clock_.Advance(now, paused); }
  double StepSeconds() const override { return clock_.StepSeconds(); }
  void Present(eng::World& world) override {
    ++presents;
    framesAtPresent.push_back(world.FrameCount());
  }

 private:
  FixedStepClock clock_;
};

constexpr double kStep = FixedStepClock::kStep;

// Steps taken in each of a run of displayed frames, the k-th frame starting `gaps[k]` real seconds
// after the one before.
std::vector<int> StepsPerFrame(const std::vector<double>& gaps, const std::vector<bool>& paused = {}) {
  eng::World world;
  ClockedBackend backend;
  std::vector<int> steps;
  uint64_t before = world.FrameCount();
  for (size_t k = 0; k < gaps.size(); ++k) {
    backend.now += gaps[k];
    backend.paused = k < paused.size() && paused[k];
    EXPECT_TRUE(RunFrame(world, backend, StopRules{}));
    steps.push_back(static_cast<int>(world.FrameCount() - before));
    before = world.FrameCount();
    EXPECT_FLOAT_EQ(world.DeltaTime(), static_cast<float>(kStep));  // never the real frame's length
  }
  EXPECT_EQ(backend.presents, static_cast<int>(gaps.size()));  // drawn once per displayed frame
  return steps;
}

TEST(FrameLoop, FixedStepsKeepToRealTimeWithBoundedCatchUp) {
  struct Case {
    const char* name;
    std::vector<double> gaps;
    std::vector<bool> paused;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {"the first frame runs one step whatever start-up took", {5.0, kStep}, {}, {1, 1}},
      {"a 60 Hz display: one step a frame", {0, kStep, kStep, kStep}, {}, {1, 1, 1, 1}},
      {"a 144 Hz display: the remainders add up to a step now and then",
       {0, 1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0, 1 / 144.0},
       {},
       {1, 0, 0, 1, 0, 1}},
      {"a 30 Hz display: two steps a frame", {0, 2 * kStep, 2 * kStep}, {}, {1, 2, 2}},
      {"a slow frame (a level load) is caught up, at most five steps, the rest dropped",
       {0, 3 * kStep, 0.5, kStep},
       {},
       {1, 3, FixedStepClock::kMaxSteps, 1}},
      {"paused frames run no step and owe nothing afterwards",
       {0, kStep, 1.0, kStep},
       {false, true, true, false},
       {1, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StepsPerFrame(c.gaps, c.paused), c.steps);
  }
}

TEST(FrameLoop, AStopRuleEndsTheFrameAtItsStepAndTheFrameIsStillDrawn) {
  eng::World world;
  ClockedBackend backend;
  StopRules stop;
  stop.maxSeconds = 3 * kStep;
  ASSERT_TRUE(RunFrame(world, backend, stop));  // the first step
  backend.now += 0.5;                           // five steps due, the second of them meets the rule
  EXPECT_FALSE(RunFrame(world, backend, stop));
  EXPECT_EQ(world.FrameCount(), 3u);
  EXPECT_NEAR(world.Time(), 3 * kStep, 1e-12);
  EXPECT_EQ(backend.framesAtPresent, (std::vector<uint64_t>{1, 3}));

  // A rule met before the first frame runs none.
  eng::World fresh;
  ClockedBackend idle;
  StopRules now;
  now.maxSeconds = 0;
  RunFrames(fresh, idle, now);
  EXPECT_EQ(fresh.FrameCount(), 0u);
  EXPECT_EQ(idle.presents, 0);
}

}  // namespace
}  // namespace app
