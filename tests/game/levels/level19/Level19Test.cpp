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

constexpr int kLevel = 19;
constexpr double kToCards = 12;
constexpr double kPlay = 6;

// The fixed waits of each sequence, measured from the tap.
TEST(Level19, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, true, kTap, {"active", "object", "Cockroach"}, 0},
      {1, false, kTap, {"active", "object", "Mouse"}, 0},
      {1, false, kTap, {"anim", "name", "walk"}, 1},
      {2, true, kTap, {"active", "object", "Locust"}, 0},
      {2, true, kTap, {"item"}, 1},
      {2, false, kTap, {"active", "object", "Tiger"}, 0},
      {2, false, kTap, {"anim", "name", "electric"}, 1},
      {2, false, kTap, {"anim", "name", "Electric"}, 1},
      {2, false, kTap, {"anim", "name", "attack"}, 1},
      {2, false, kTap, {"item"}, 2},
      {2, false, kTap, {"anim", "name", "die"}, 2},
      {2, false, kTap, {"active", "object", "Electric"}, 2},
      {2, false, kTap, {"result"}, 3},
      {3, true, kTap, {"active", "object", "Mouse3"}, 0},
      {3, true, kTap, {"anim", "name", "jump"}, 0.5},
      {3, false, kTap, {"active", "object", "Rhino"}, 0},
      {3, false, kTap, {"anim", "name", "shoot"}, 0},
      {3, false, kTap, {"active", "object", "Net"}, 0.5},
  };
  ExpectTimings(kLevel, timings, kPlay, kToCards);
}

// The gate's opening starts the looping robot sound and the gate's own source; nothing in the
// level stops them, and the mouse's jump plays at 0.7 of its speed.
TEST(Level19, TheGateOpensWithItsSoundsLeftPlaying) {
  LevelWorld g;
  const size_t tap = Answer(g, kLevel, 3, true, 6, kToCards);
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
  Answer(g, kLevel, 1, true, 7, kToCards);
  eng::Object& wreck = g.Level<Map2::Level19::Wave1>("AirplaneDie");
  ASSERT_NE(wreck.Parent(), nullptr);
  EXPECT_EQ(wreck.Parent()->Name(), "Airplane");
}

}  // namespace
}  // namespace level19_test
