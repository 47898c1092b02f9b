/*
 * Tests how a component's routines start, wait and stop. Each Stepper routine writes to a shared
 * log, and the counts show how often it ran: once on starting, up to its first wait, and once more
 * for each Step while it lives.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"

namespace eng {
namespace {

struct Stepper : Component {
  std::vector<std::string> log;
  RoutineHandle self;
  // The name is taken by value so that the coroutine keeps its own copy across waits.
  Task Every(std::string name) {
    for (;;) {
      log.push_back(name);
      co_await NextFrame();
    }
  }
  Task Once() {
    log.push_back("once");
    co_await NextFrame();
  }
  Task StopsItself() {
    // This wait lets the test store the handle in `self` before the routine reads it.
    co_await NextFrame();
    log.push_back("self");
    StopRoutine(self);
    log.push_back("self after stop");
    co_await NextFrame();
    log.push_back("self next frame");
  }
};

int Count(const std::vector<std::string>& log, const std::string& name) {
  return static_cast<int>(std::count(log.begin(), log.end(), name));
}

TEST(Routines, StopByHandleEndsThatRoutineAloneAndRepeatedStopsAreHarmless) {
  World w;
  auto& s = *w.CreateObject("s").AddComponent<Stepper>();
  RoutineHandle a = s.StartRoutine(s.Every("a"));
  RoutineHandle b = s.StartRoutine(s.Every("b"));
  RoutineHandle once = s.StartRoutine(s.Once());
  EXPECT_TRUE(a && b && once);
  EXPECT_NE(a, b);
  w.Step(0.1);
  w.Step(0.1);  // `once` has ended
  s.StopRoutine(a);
  s.StopRoutine(a);
  s.StopRoutine(once);
  s.StopRoutine({});
  w.Step(0.1);
  w.Step(0.1);
  // One entry at the start and two from the steps before the stop make 3; b runs on through all
  // four steps and reaches 5.
  EXPECT_EQ(Count(s.log, "a"), 3);
  EXPECT_EQ(Count(s.log, "b"), 5);
  EXPECT_EQ(Count(s.log, "once"), 1);
}

TEST(Routines, RoutineStoppingItselfRunsToItsNextWaitOnly) {
  World w;
  auto& s = *w.CreateObject("s").AddComponent<Stepper>();
  s.self = s.StartRoutine(s.StopsItself());
  RoutineHandle other = s.StartRoutine(s.Every("other"));
  for (int i = 0; i < 4; ++i) w.Step(0.1);
  EXPECT_EQ(Count(s.log, "self after stop"), 1);
  EXPECT_EQ(Count(s.log, "self next frame"), 0);
  EXPECT_EQ(Count(s.log, "other"), 5);
  s.StopRoutine(other);
  w.Step(0.1);
  EXPECT_EQ(w.scheduler().Pending(), 0u);
}

TEST(Routines, StartOnAnInactiveComponentEndsAtOnceWithAnEmptyHandle) {
  World w;
  auto& s = *w.CreateObject("s").AddComponent<Stepper>();
  s.object().SetActive(false);
  EXPECT_FALSE(s.StartRoutine(s.Every("x")));
  w.Step(0.1);
  // The body still ran up to its first wait, which gives one entry, and the step adds none.
  EXPECT_EQ(s.log, (std::vector<std::string>{"x"}));
  EXPECT_EQ(w.scheduler().Pending(), 0u);
}

}  // namespace
}  // namespace eng
