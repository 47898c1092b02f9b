#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimator.h"
#include "game/levels/level14/Wave2.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelSteps.h"
#include "tests/game/levels/LevelWorld.h"

namespace level14_test {
namespace {

using namespace levels_test;

constexpr int kLevel = 14;
constexpr double kToCards = 10;
constexpr double kPlay = 9;

// The fixed waits of each sequence. The rabbit's swallowing is timed from its arrival at the plant
// ("bi cay an"), the rest from the tap.
TEST(Level14, SequencesKeepTheirWaits) {
  const Step swallowed{"anim", "name", "bi cay an"};
  const std::vector<Timing> timings = {
      {1, true, kTap, {"active", "object", "Elephant"}, 0},
      {1, true, kTap, {"gravity", "object", "WoodBridge"}, 0},
      {1, true, kTap, {"anim", "name", "10/nga"}, 0},
      {1, true, kTap, {"anim", "name", "10/keo len"}, 0.5},
      {1, true, kTap, {"item"}, 0.5},
      {1, true, kTap, {"active", "object", "Mask"}, 0.8},
      {1, true, kTap, {"anim", "name", "0/run"}, 2.8},
      {1, false, kTap, {"active", "object", "Cheetah"}, 0},
      {1, false, kTap, {"gravity", "object", "Cheetah"}, 0.5},
      {1, false, kTap, {"gravity", "object", "WoodBridge"}, 0.5},
      {1, false, kTap, {"item"}, 1.2},
      {1, false, kTap, {"anim", "name", "roi"}, 1.2},
      {1, false, kTap, {"anim", "name", "die"}, 2.2},
      {1, false, kTap, {"result"}, 2.2},
      {2, true, kTap, {"active", "object", "Rabit"}, 0},
      {2, true, kTap, {"anim", "name", "run"}, 1},
      {2, true, swallowed, {"anim", "name", "eat"}, 1},
      {2, true, swallowed, {"anim", "name", "idle"}, 1.3},
      {2, true, swallowed, {"active", "object", "Rabit"}, 1.3},
      {2, true, swallowed, {"anim", "name", "nhai"}, 1.8},
      {2, true, swallowed, {"item"}, 2.3},
      {2, true, swallowed, {"anim", "name", "die"}, 2.3},
      {2, true, swallowed, {"gravity", "object", "Rabit"}, 3.3},
      {2, true, swallowed, {"nextwave"}, 4.3},
      {2, false, kTap, {"active", "object", "Wolf"}, 0},
      {2, false, kTap, {"anim", "name", "eat"}, 1},
      {2, false, kTap, {"anim", "name", "nhai"}, 1.5},
      {2, false, kTap, {"item"}, 1.5},
      {2, false, kTap, {"result"}, 3.5},
      {3, true, kTap, {"item"}, 0},
      {3, true, kTap, {"anim", "name", "tree"}, 0},
      {3, true, kTap, {"anim", "name", "0/run"}, 2},
      {3, false, kTap, {"item"}, 0},
      {3, false, kTap, {"anim", "name", "tree"}, 0},
      {3, false, kTap, {"active", "object", "Rabit"}, 0},
      {3, false, kTap, {"result"}, 2},
  };
  ExpectTimings(kLevel, timings, kPlay, kToCards);
}

// Wave 1's pass: the elephant's arrival hides the wave 1 cards before the camera's arrival loads
// and shows the wave 2 cards, so they are still up once both have arrived.
TEST(Level14, WaveTwoCardsStayUpAfterTheBridge) {
  LevelWorld g;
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
  LevelWorld g;
  const size_t tap = Answer(g, kLevel, 2, true, 12, kToCards);
  EXPECT_EQ(g.Level<Map2::Level14::Wave2>("Rabit").GetComponent<eng::SkeletonAnimator>()->Order(), 0);
  const size_t fall = Find(g, {"gravity", "object", "Rabit"}, tap);
  ASSERT_LT(fall, g.lines.size());
  EXPECT_EQ(g.lines[fall]["scale"], 1.0);
  const size_t boy = Find(g, {"active", "object", "Boy"}, fall);
  EXPECT_NEAR(TimeOf(g, boy) - TimeOf(g, fall), 1, kOneFrame);
  const size_t floats = Find(g, {"gravity", "object", "Rabit"}, fall + 1);
  ASSERT_LT(floats, g.lines.size());
  EXPECT_EQ(g.lines[floats]["scale"], 0.0);
  const size_t shown = FindLine(g, "cards", "show", fall);
  ASSERT_LT(shown, g.lines.size());
  EXPECT_EQ(g.lines[shown]["f"], g.lines[floats]["f"]);
  EXPECT_EQ(g.Count("popup"), 0);
}

}  // namespace
}  // namespace level14_test
