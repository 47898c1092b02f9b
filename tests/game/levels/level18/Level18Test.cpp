#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/levels/level18/Wave1.h"
#include "game/levels/level18/Wave3.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelTimings.h"
#include "tests/game/PlayWorld.h"

namespace level18_test {
namespace {

using namespace levels_test;
using Wave1 = Map2::Level18::Wave1;
using Wave3 = Map2::Level18::Wave3;

constexpr int kLevel = 18;
constexpr double kToCards = 10;
constexpr double kPlay = 6;

// The fixed waits of each sequence, measured from the tap.
TEST(Level18, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, "pass", "active Spider *", 0},
      {1, "pass", "active Laser1 *", 2},
      {1, "pass", "item", 2},
      {1, "fail", "active Bird *", 0},
      {2, "pass", "active Dino *", 0},
      {2, "pass", "item", 0},
      {2, "fail", "active Monkey *", 0},
      {2, "fail", "anim * step 1", 1},
      {2, "fail", "anim * step 2", 1.3},
      {2, "fail", "active Laser1 *", 1.4},
      {2, "fail", "anim * dieblack", 1.4},
      {2, "fail", "anim * dieblack2", 1.5},
      {2, "fail", "gravity Monkey", 1.5},
      {2, "fail", "result", 2.5},
      {3, "pass", "active SmallBird *", 0},
      {3, "pass", "item", 1},
      {3, "fail", "active Eagle *", 0},
      {3, "fail", "active Laser *", 0.5},
      {3, "fail", "item", 0.7},
      {3, "fail", "gravity Eagle", 0.7},
      {3, "fail", "result", 1.7},
  };
  ExpectTimings(kLevel, timings, {kPlay, kOneFrame, kToCards});
}

// A spider that arrives before the 2 s reveal: the reveal comes at its arrival, before NextWave
// loads the wave 2 cards, marks wave 1's answer and does not come again.
TEST(Level18, AShortWalkStillRevealsWaveOnesAnswer) {
  PlayWorld g;
  ToCards(g, kLevel, 1, kToCards);
  g.Play(0.5);
  eng::Object& spider = g.Level<Wave1>("Spider");
  g.Level<Wave1>("FlagStopSpiderWalk").SetPosition(spider.Position() + eng::Vec3{0.5f, 0, 0});
  const size_t tap = TapAndPlay(g, true, 3);
  const size_t item = FindLine(g, "item", "", tap);
  const size_t next = FindLine(g, "nextwave", "", tap);
  ASSERT_LT(next, g.lines.size());
  EXPECT_LT(item, next);
  EXPECT_LT(TimeOf(g, next) - TimeOf(g, tap), 1.0);
  const size_t reveal = FindLine(g, "cards", "reveal", tap);
  ASSERT_LT(reveal, next);
  EXPECT_EQ(g.lines[reveal]["state"], "PASS");
  EXPECT_EQ(FindLine(g, "item", "", item + 1), g.lines.size());
}

// The camera that follows the bird arrives after the game-over popup: the cards stay hidden.
TEST(Level18, NoCardsShowOverTheResultPopup) {
  PlayWorld g;
  ToCards(g, kLevel, 1, kToCards);
  g.Play(0.5);
  eng::Object& flag = g.Level<Wave1>("FlagStopCameraMoveWithBird");
  flag.SetPosition(flag.Position() + eng::Vec3{12, 0, 0});
  const size_t tap = TapAndPlay(g, false, 8);
  const size_t result = FindLine(g, "result", "", tap);
  ASSERT_LT(result, g.lines.size());
  EXPECT_EQ(FindLine(g, "cards", "show", tap), g.lines.size());
  EXPECT_EQ(g.Count("popup"), 1);
}

// Wave 3's fail sends each flock bird to a whole-number target between -19 and -5 across, -20 and
// 19 up, each target an object of the level.
TEST(Level18, TheFlockScattersToTargetsOfTheLevel) {
  PlayWorld g;
  ToCards(g, kLevel, 3, kToCards);
  g.Play(0.5);
  TapAndPlay(g, false, 0.5);
  const auto logs = g.Events("log");
  ASSERT_EQ(logs.size(), 4u);
  for (const auto& line : logs) {
    int x = 0;
    int y = 0;
    ASSERT_EQ(std::sscanf(line["text"].get<std::string>().c_str(), "%d %d", &x, &y), 2);
    EXPECT_GE(x, -19);
    EXPECT_LE(x, -5);
    EXPECT_GE(y, -20);
    EXPECT_LE(y, 19);
  }
  eng::Object& target = g.Level<Wave3>("Target");
  EXPECT_EQ(target.Parent(), g.Wave<Wave3>().object().Parent());
}

// Entered at wave 2 the sky stands still; entered at wave 3 it scrolls at once.
TEST(Level18, OnlyWaveThreeStartsTheSkyScrolling) {
  for (int wave : {2, 3}) {
    PlayWorld g;
    SelectLevel(kLevel);
    Data::Require().SetIndexWave(wave - 1);
    g.Play(0.2);
    const eng::Vec3 before = g.Level<Wave3>("Background").Position();
    g.Play(0.5);
    EXPECT_EQ(PlanarDistance(before, g.Level<Wave3>("Background").Position()) > 0.1f, wave == 3) << wave;
  }
}

}  // namespace
}  // namespace level18_test
