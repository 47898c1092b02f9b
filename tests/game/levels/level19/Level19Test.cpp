#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level19/Wave1.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelTimings.h"
#include "tests/game/PlayWorld.h"

namespace level19_test {
namespace {

using namespace levels_test;

constexpr int kLevel = 19;
constexpr double kToCards = 12;
constexpr double kPlay = 6;

// The fixed waits of each sequence, measured from the tap.
TEST(Level19, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, "pass", "active Cockroach *", 0},
      {1, "fail", "active Mouse *", 0},
      {1, "fail", "anim * walk", 1},
      {2, "pass", "active Locust *", 0},
      {2, "pass", "item", 1},
      {2, "fail", "active Tiger *", 0},
      {2, "fail", "anim * electric", 1},
      {2, "fail", "anim * Electric", 1},
      {2, "fail", "anim * attack", 1},
      {2, "fail", "item", 2},
      {2, "fail", "anim * die", 2},
      {2, "fail", "active Electric *", 2},
      {2, "fail", "result", 3},
      {3, "pass", "active Mouse3 *", 0},
      {3, "pass", "anim * jump", 0.5},
      {3, "fail", "active Rhino *", 0},
      {3, "fail", "anim * shoot", 0},
      {3, "fail", "active Net *", 0.5},
  };
  ExpectTimings(kLevel, timings, {kPlay, kOneFrame, kToCards});
}

// The gate's opening starts the looping robot sound and the gate's own source; nothing in the
// level stops them, and the mouse's jump plays at 0.7 of its speed.
TEST(Level19, TheGateOpensWithItsSoundsLeftPlaying) {
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 3, true, 6, kToCards);
  const size_t gate = FindStep(g, "source GateGreen *", 0);
  ASSERT_LT(gate, tap);
  EXPECT_EQ(g.lines[gate]["op"], "play");
  const size_t jump = FindStep(g, "anim * jump", tap);
  ASSERT_LT(jump, g.lines.size());
  EXPECT_NEAR(g.lines[jump]["timeScale"].get<double>(), 0.7, 1e-6);
  for (size_t i = gate + 1; i < g.lines.size(); ++i)
    EXPECT_FALSE(g.lines[i]["ev"] == "source" && g.lines[i]["op"] == "stop") << i;
}

// The aircraft takes the wreck along: it is re-parented onto the aircraft at its arrival.
TEST(Level19, TheAircraftTakesTheWreckAlong) {
  PlayWorld g;
  Answer(g, kLevel, 1, true, 7, kToCards);
  eng::Object& wreck = g.Level<Map2::Level19::Wave1>("AirplaneDie");
  ASSERT_NE(wreck.Parent(), nullptr);
  EXPECT_EQ(wreck.Parent()->Name(), "Airplane");
}

}  // namespace
}  // namespace level19_test
