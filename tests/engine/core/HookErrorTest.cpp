/*
 * Runs a world holding a component that throws from one chosen hook, then reads the trace and the
 * component states to see how the engine contained it. The test parameter is both the hook that
 * fails and the name expected in the error line. A second component on the same object shows that
 * the others go on. ContentError is the exception to this: it passes out of Step to the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace eng {
namespace {

// Throws from the one hook it is told to, and counts its ticks.
struct Faulty : Component {
  std::string failIn;
  int ticks = 0;
  Faulty() {
    Expose("Later", [this] { Fail("Later"); });
  }
  void Fail(const std::string& hook) {
    if (hook == failIn) throw std::runtime_error("broken " + hook);
  }
  void Start() override { Fail("Start"); }
  void Tick(float) override {
    // Counted before the throw, so a tick that fails still shows in the count.
    ++ticks;
    Fail("Tick");
  }
  void OnPointerClick() override { Fail("OnPointerClick"); }
};

struct Healthy : Component {
  int ticks = 0;
  void Tick(float) override { ++ticks; }
};

class HookErrorTest : public testing::TestWithParam<const char*> {};

TEST_P(HookErrorTest, IsTracedDisablesTheComponentAndTheGamePlaysOn) {
  const std::string hook = GetParam();
  World w;
  std::vector<Trace::Fields> errors;
  w.trace().AddSink([&](const Trace::Fields& line) {
    if (line["ev"] == "error") errors.push_back(line);
  });
  Object& o = w.CreateObject("Broken");
  auto* faulty = o.AddComponent<Faulty>();
  faulty->failIn = hook;
  auto* healthy = o.AddComponent<Healthy>();
  // Due at 0.05 s, so the call falls inside the first 0.1 s step.
  if (hook == "Later") faulty->Invoke("Later", 0.05f);
  w.Step(0.1);
  if (hook == "OnPointerClick") faulty->NotifyPointerClick();
  w.Step(0.1);
  w.Step(0.1);

  // One line, not three: without the disabling, a failing Tick would report again in each of the
  // three steps.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["object"], "Broken");
  EXPECT_NE(errors[0]["component"].get<std::string>().find("Faulty"), std::string::npos) << errors[0].dump();
  EXPECT_EQ(errors[0]["hook"], hook);
  EXPECT_EQ(errors[0]["message"], "broken " + hook);
  EXPECT_FALSE(faulty->enabled());
  EXPECT_EQ(healthy->ticks, 3) << "the rest of the object plays on";
  const int ticksAfter = faulty->ticks;
  w.Step(0.1);
  EXPECT_EQ(faulty->ticks, ticksAfter) << "a disabled component is not ticked again";
}

INSTANTIATE_TEST_SUITE_P(Hooks, HookErrorTest, testing::Values("Start", "Tick", "OnPointerClick", "Later"));

struct BadContentUser : Component {
  void Tick(float) override { throw ContentError("templates/x.json", "/name", "bad"); }
};

TEST(HookError, ContentErrorStillEndsTheRun) {
  World w;
  w.CreateObject("o").AddComponent<BadContentUser>();
  EXPECT_THROW(w.Step(0.1), ContentError);
}

}  // namespace
}  // namespace eng
