#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/levels/level11/Wave1.h"
#include "game/levels/level11/Wave3.h"
#include "tests/game/levels/LevelTimings.h"

namespace level11_test {
namespace {

using namespace levels_test;

// Delays exactly; a move ends a frame after its distance over its speed, so a chain of three
// moves (wave 2's pass) ends three frames late.
constexpr double kSlack = 2 * kOneFrame;

// The waves' fixed timings with this level's flags: the dinosaur lands 5.72 units away at 2 a
// second, the wolf walks 5.25 at 1.5, the dog 3 at 1, the boy and the camera run at 2, the snake
// goes 1.5 then 3 at 1, the eagle rises 2.97 at 2.
TEST(Level11, StepsComeAtTheirTimes) {
  const std::vector<Timing> table = {
      {1, "entry", "anim Boy 1/bi lac", 2.86},
      {1, "entry", "bubble Boy", 3.86},
      {1, "entry", "active MessageBoy false", 4.86},
      {1, "entry", "cards show", 5.86},
      {1, "pass", "anim Wolf ngui", 1},
      {1, "pass", "anim Wolf walk", 3},
      {1, "pass", "item", 6.5},
      {1, "pass", "anim Wolf idle", 6.5},
      {1, "pass", "nextwave", 7.5},
      {1, "pass", "anim Boy 0/run", 7.5},
      {1, "pass", "anim Boy 2/idle", 9.875},
      {1, "pass", "cards show", 10},
      {1, "fail", "anim Dog (2)/ngui", 1},
      {1, "fail", "bubble Dog", 4},
      {1, "fail", "anim Dog (2)/ngat", 4},
      {1, "fail", "item", 4},
      {1, "fail", "result", 6},
      {2, "entry", "anim Boy 0/run", 0},
      {2, "entry", "anim Boy 2/idle", 1.5},
      {2, "entry", "cards show", 1.5},
      {2, "pass", "active Wind true", 2.5},
      {2, "pass", "active Wind false", 5.5},
      {2, "pass", "item", 5.5},
      {2, "pass", "nextwave", 7.3},
      {2, "pass", "anim Boy 3/doi bung", 7.3},
      {2, "pass", "bubble Boy", 8.3},
      {2, "pass", "cards show", 10.3},
      {2, "fail", "item", 2.49},
      {2, "fail", "anim Eagle quat", 2.49},
      {2, "fail", "active Wind true", 2.49},
      {2, "fail", "result", 4.49},
      {3, "entry", "anim Boy 3/doi bung", 1.5},
      {3, "entry", "bubble Boy", 2.5},
      {3, "entry", "cards show", 4.5},
      {3, "pass", "anim Giraffe animation", 0},
      {3, "pass", "item", 2},
      {3, "pass", "anim Boy 0/run 2", 2},
      {3, "pass", "result", 3.15},
      {3, "fail", "anim Monkey step 1", 0.5},
      {3, "fail", "anim Monkey step 2", 1.2},
      {3, "fail", "active Apple false", 1.7},
      {3, "fail", "anim Aboriginal can duong", 1.7},
      {3, "fail", "anim Monkey eat apple", 2.2},
      {3, "fail", "anim Aboriginal nem khi", 3.7},
      {3, "fail", "force Stone", 4},
      {3, "fail", "gravity Stone", 4},
      {3, "fail", "item", 5},
      {3, "fail", "anim Monkey bi duoi", 5},
      {3, "fail", "result", 6},
  };
  ExpectTimings(11, table, {11, kSlack});
}

// The footprint routine places a copy at once and then every second while the wolf walks, each 2
// units along x from the wolf, under the wave's object; it stops when the wolf arrives and the
// copies stay.
TEST(Level11, FootprintsFollowTheWolfEverySecondUntilItArrives) {
  PlayWorld g;
  std::vector<double> placed;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "active" && line["object"] == "FootPrint" && line["active"] == true) placed.push_back(TimeOf(line));
  };
  const size_t tap = PlayFrom(g, 11, 1, "pass", 9);
  const double start = TimeOf(g, tap) + 3, arrived = TimeOf(g, FindLine(g, "item", "", tap));
  ASSERT_EQ(placed.size(), 4u) << "3.5 s of walking: at once, then at 1, 2 and 3 s";
  for (size_t i = 0; i < placed.size(); ++i) EXPECT_NEAR(placed[i] - start, double(i), kOneFrame);
  EXPECT_LT(placed.back(), arrived);
  auto& wave = g.Wave<Map2::Level11::Wave1>();
  std::vector<float> xs;
  for (auto& child : wave.object().Children())
    if (child->Name() == "FootPrint" && child->ActiveSelf()) xs.push_back(child->Position().x);
  ASSERT_EQ(xs.size(), 4u) << "the copies stay, shown, under the wave; the original is hidden";
  // The wolf leaves x = 0 at 1.5 a second towards -x: the prints lie 2 behind where it was.
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 2 - 1.5f * float(i), 0.03f);
}

// The thrown stone reaches its flag by the monkey before the monkey is shown hit: its damping keeps
// gravity from outpulling the move.
TEST(Level11, TheThrownStoneReachesTheMonkey) {
  PlayWorld g;
  PlayFrom(g, 11, 3, "fail", 0);
  g.RunUntilEvent("item", 5);
  const eng::Vec3 stone = g.Level<Map2::Level11::Wave3>("Stone").Position();
  const eng::Vec3 flag = g.Level<Map2::Level11::Wave3>("FlagStopMoveStone").Position();
  EXPECT_LT(std::hypot(stone.x - flag.x, stone.y - flag.y), 0.1f);
}

}  // namespace
}  // namespace level11_test
