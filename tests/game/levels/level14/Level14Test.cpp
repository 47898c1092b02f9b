#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimator.h"
#include "game/levels/level14/Wave2.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelTimings.h"
#include "tests/game/PlayWorld.h"

namespace level14_test {
namespace {

using namespace levels_test;

constexpr int kLevel = 14;
constexpr double kToCards = 10;
constexpr double kPlay = 9;

// The fixed waits of each sequence. The rabbit's swallowing is timed from its arrival at the plant
// ("bi cay an"), the rest from the tap.
TEST(Level14, SequencesKeepTheirWaits) {
  const char* swallowed = "anim * bi cay an";
  const std::vector<Timing> timings = {
      {1, "pass", "active Elephant *", 0},
      {1, "pass", "gravity WoodBridge", 0},
      {1, "pass", "anim * 10/nga", 0},
      {1, "pass", "anim * 10/keo len", 0.5},
      {1, "pass", "item", 0.5},
      {1, "pass", "active Mask *", 0.8},
      {1, "pass", "anim * 0/run", 2.8},
      {1, "fail", "active Cheetah *", 0},
      {1, "fail", "gravity Cheetah", 0.5},
      {1, "fail", "gravity WoodBridge", 0.5},
      {1, "fail", "item", 1.2},
      {1, "fail", "anim * roi", 1.2},
      {1, "fail", "anim * die", 2.2},
      {1, "fail", "result", 2.2},
      {2, "pass", "active Rabit *", 0},
      {2, "pass", "anim * run", 1},
      {2, "pass", "anim * eat", 1, swallowed},
      {2, "pass", "anim * idle", 1.3, swallowed},
      {2, "pass", "active Rabit *", 1.3, swallowed},
      {2, "pass", "anim * nhai", 1.8, swallowed},
      {2, "pass", "item", 2.3, swallowed},
      {2, "pass", "anim * die", 2.3, swallowed},
      {2, "pass", "gravity Rabit", 3.3, swallowed},
      {2, "pass", "nextwave", 4.3, swallowed},
      {2, "fail", "active Wolf *", 0},
      {2, "fail", "anim * eat", 1},
      {2, "fail", "anim * nhai", 1.5},
      {2, "fail", "item", 1.5},
      {2, "fail", "result", 3.5},
      {3, "pass", "item", 0},
      {3, "pass", "anim * tree", 0},
      {3, "pass", "anim * 0/run", 2},
      {3, "fail", "item", 0},
      {3, "fail", "anim * tree", 0},
      {3, "fail", "active Rabit *", 0},
      {3, "fail", "result", 2},
  };
  ExpectTimings(kLevel, timings, {kPlay, kOneFrame, kToCards});
}

// Wave 1's pass: the elephant's arrival hides the wave 1 cards before the camera's arrival loads
// and shows the wave 2 cards, so they are still up once both have arrived.
TEST(Level14, WaveTwoCardsStayUpAfterTheBridge) {
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 1, true, kPlay, kToCards);
  const size_t hide = FindLine(g, "cards", "hide", tap);
  const size_t next = FindLine(g, "nextwave", "", tap);
  ASSERT_LT(hide, next);
  ASSERT_LT(next, g.lines.size());
  std::string last;
  for (size_t i = tap; i < g.lines.size(); ++i)
    if (g.lines[i]["ev"] == "cards" && (g.lines[i]["op"] == "show" || g.lines[i]["op"] == "hide"))
      last = g.lines[i]["op"];
  EXPECT_EQ(last, "show");
  EXPECT_GT(FindLine(g, "cards", "show", next), next);
  EXPECT_EQ(g.Count("popup"), 0);
}

// Wave 2's pass: the swallowed rabbit is drawn behind the plant from then on; it falls for 1 s
// and floats again once the camera reaches the tree, where the wave 3 cards show.
TEST(Level14, TheRabbitIsSwallowedFallsAndFloatsAgain) {
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 2, true, 12, kToCards);
  EXPECT_EQ(g.Level<Map2::Level14::Wave2>("Rabit").GetComponent<eng::SkeletonAnimator>()->Order(), 0);
  const size_t fall = FindStep(g, "gravity Rabit", tap);
  ASSERT_LT(fall, g.lines.size());
  EXPECT_EQ(g.lines[fall]["scale"], 1.0);
  const size_t boy = FindStep(g, "active Boy *", fall);
  EXPECT_NEAR(TimeOf(g, boy) - TimeOf(g, fall), 1, kOneFrame);
  const size_t floats = FindStep(g, "gravity Rabit", fall + 1);
  ASSERT_LT(floats, g.lines.size());
  EXPECT_EQ(g.lines[floats]["scale"], 0.0);
  const size_t shown = FindLine(g, "cards", "show", fall);
  ASSERT_LT(shown, g.lines.size());
  EXPECT_EQ(g.lines[shown]["f"], g.lines[floats]["f"]);
  EXPECT_EQ(g.Count("popup"), 0);
}

}  // namespace
}  // namespace level14_test
