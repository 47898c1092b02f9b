#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level19/Wave1.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelSteps.h"
#include "tests/game/levels/LevelWorld.h"

namespace level19_test {
namespace {

using namespace levels_test;

// Opens Level 19 at `wave` (1-based), plays to its cards and taps; returns the tap's line.
size_t Answer(LevelWorld& g, int wave, bool pass, double after = 6) {
  SelectLevel(19);
  Data::Require().SetIndexWave(wave - 1);
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 12, "cards shown");
  g.Play(0.5);
  g.Tap(pass);
  g.Play(after);
  return FindLine(g, "cards", "tap");
}

struct Timing {
  int wave;
  bool pass;
  Step step;
  double afterTap;  // seconds
};

// The fixed waits of each sequence, measured from the tap.
TEST(Level19, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, true, {"active", "object", "Cockroach"}, 0},
      {1, false, {"active", "object", "Mouse"}, 0},
      {1, false, {"anim", "name", "walk"}, 1},
      {2, true, {"active", "object", "Locust"}, 0},
      {2, true, {"item"}, 1},
      {2, false, {"active", "object", "Tiger"}, 0},
      {2, false, {"anim", "name", "electric"}, 1},
      {2, false, {"anim", "name", "Electric"}, 1},
      {2, false, {"anim", "name", "attack"}, 1},
      {2, false, {"item"}, 2},
      {2, false, {"anim", "name", "die"}, 2},
      {2, false, {"active", "object", "Electric"}, 2},
      {2, false, {"result"}, 3},
      {3, true, {"active", "object", "Mouse3"}, 0},
      {3, true, {"anim", "name", "jump"}, 0.5},
      {3, false, {"active", "object", "Rhino"}, 0},
      {3, false, {"anim", "name", "shoot"}, 0},
      {3, false, {"active", "object", "Net"}, 0.5},
  };
  for (const Timing& t : timings) {
    SCOPED_TRACE(std::to_string(t.wave) + (t.pass ? " pass " : " fail ") + t.step.ev + " " + (t.step.value ? t.step.value : ""));
    LevelWorld g;
    const size_t tap = Answer(g, t.wave, t.pass);
    ASSERT_LT(tap, g.lines.size());
    const size_t at = Find(g, t.step, tap);
    ASSERT_LT(at, g.lines.size());
    EXPECT_NEAR(TimeOf(g, at) - TimeOf(g, tap), t.afterTap, kOneFrame);
  }
}

// The gate's opening starts the looping robot sound and the gate's own source; nothing in the
// level stops them, and the mouse's jump plays at 0.7 of its speed.
TEST(Level19, TheGateOpensWithItsSoundsLeftPlaying) {
  LevelWorld g;
  const size_t tap = Answer(g, 3, true, 6);
  const size_t gate = Find(g, {"source", "object", "GateGreen"}, 0);
  ASSERT_LT(gate, tap);
  EXPECT_EQ(g.lines[gate]["op"], "play");
  const size_t jump = Find(g, {"anim", "name", "jump"}, tap);
  ASSERT_LT(jump, g.lines.size());
  EXPECT_NEAR(g.lines[jump]["timeScale"].get<double>(), 0.7, 1e-6);
  for (size_t i = gate + 1; i < g.lines.size(); ++i)
    EXPECT_FALSE(g.lines[i]["ev"] == "source" && g.lines[i]["op"] == "stop") << i;
}

// The aircraft takes the wreck along: it is re-parented onto the aircraft at its arrival.
TEST(Level19, TheAircraftTakesTheWreckAlong) {
  LevelWorld g;
  Answer(g, 1, true, 7);
  eng::Object& wreck = g.Level<Map2::Level19::Wave1>("AirplaneDie");
  ASSERT_NE(wreck.Parent(), nullptr);
  EXPECT_EQ(wreck.Parent()->Name(), "Airplane");
}

}  // namespace
}  // namespace level19_test
