#include <gtest/gtest.h>

#include <vector>

#include "game/levels/level12/Wave2.h"
#include "game/levels/level12/Wave3.h"
#include "tests/game/levels/LevelTimings.h"

namespace level12_test {
namespace {

using namespace levels_test;

constexpr double kSlack = 2 * kOneFrame;

// The waves' fixed timings with this level's flags: the boy runs 3 to the snare, 5.5 to the mud
// and 5 to the cliff at 2 a second, the dinosaur walks 3.5 at 2, the squirrel glides 3.61 and the
// camera follows it 4.43 at 1.
TEST(Level12, StepsComeAtTheirTimes) {
  const std::vector<Timing> table = {
      {1, "entry", "anim Boy 4/mac bay 1", 1.5},
      {1, "entry", "anim Boy 4/mac bay 2", 1.85},
      {1, "entry", "cards show", 3.35},
      {1, "pass", "item", 0.5},
      {1, "pass", "anim Mantis success", 0.5},
      {1, "pass", "anim Boy 0/run 2", 2},
      {1, "pass", "nextwave", 2},
      {1, "pass", "anim Boy 5/bun lay", 4.75},
      {1, "pass", "cards show", 5.75},
      {1, "fail", "item", 0},
      {1, "fail", "result", 2},
      {2, "entry", "anim Boy 5/bun lay", 1.5},
      {2, "entry", "cards show", 2.5},
      {2, "pass", "anim Dino walk", 1},
      {2, "pass", "camera shake", 1},
      {2, "pass", "camera stop", 2.75},
      {2, "pass", "anim Dino idle", 2.75},
      {2, "pass", "item", 3.75},
      {2, "pass", "nextwave", 3.75},
      {2, "pass", "anim Boy 0/run", 3.75},
      {2, "pass", "anim Boy 6/nga", 6.25},
      {2, "pass", "cards show", 6.25},
      {2, "fail", "anim Kangaroo animation", 0.5},
      {2, "fail", "item", 1.5},
      {2, "fail", "anim Kangaroo die", 1.5},
      {2, "fail", "result", 4.5},
      {3, "entry", "anim Boy 6/nga", 1.5},
      {3, "entry", "cards show", 1.5},
      {3, "pass", "item", 3.61},
      {3, "pass", "anim Boy 7/cai ao", 3.61},
      {3, "pass", "result", 4.43},
      {3, "fail", "force Bird", 0},
      {3, "fail", "item", 0.5},
      {3, "fail", "anim Bird roi", 0.5},
      {3, "fail", "result", 1.5},
  };
  ExpectTimings(12, table, {7, kSlack});
}

// The shake's jitter keeps the camera's follow of the dinosaur from arriving until the shake stops,
// so the camera comes to rest on its follow flag, not where the jitter left it. It jumps to the
// wave-3 view 2 s after the boy starts running, long after the follow ended, so nothing pulls it
// back, and the wave-3 cards show with it there.
TEST(Level12, CameraJumpsToTheCliffAndStaysThere) {
  PlayWorld g;
  std::vector<float> offView;
  float offFollowAtReveal = -1;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "cards" && line["op"] == "show")
      offView.push_back(PlanarDistance(g.CameraPosition(), g.Level<Map2::Level12::Wave2>("FlagCameraPositionNextWave").Position()));
    if (line["ev"] == "item")
      offFollowAtReveal = PlanarDistance(g.CameraPosition(), g.Level<Map2::Level12::Wave2>("FlagStopCameraMoveWithDino").Position());
  };
  const size_t tap = PlayFrom(g, 12, 2, "pass", 7);
  const double run = TimeOf(g, FindLine(g, "nextwave", "", tap));
  ASSERT_EQ(offView.size(), 2u) << "the wave-2 cards, then the wave-3 ones";
  EXPECT_GT(offView[0], 1.0f);
  EXPECT_LT(offView[1], kSamePlace);
  EXPECT_LT(offFollowAtReveal, kSamePlace) << "1 s after the shake stopped";
  EXPECT_GT(TimeOf(g, FindLine(g, "cards", "show", tap)) - run, 2.0) << "the jump comes while the boy still runs";
}

// The result waits for the camera and the boy's return for the squirrel: the squirrel lands first,
// so the reveal comes before the result popup, with the boy standing where it landed.
TEST(Level12, SquirrelLandsBeforeTheResult) {
  PlayWorld g;
  float boyOffFlag = -1;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "result")
      boyOffFlag = PlanarDistance(g.Level<Map2::Level12::Wave3>("Boy").Position(),
                                  g.Level<Map2::Level12::Wave3>("FlagStopSquiltelFly").Position());
  };
  const size_t tap = PlayFrom(g, 12, 3, "pass", 6);
  const size_t item = FindLine(g, "item", "", tap), result = FindLine(g, "result", "", tap);
  ASSERT_LT(result, g.lines.size());
  EXPECT_LT(item, result);
  EXPECT_LT(boyOffFlag, kSamePlace);
  EXPECT_EQ(g.Count("ended"), 0);
}

}  // namespace
}  // namespace level12_test
