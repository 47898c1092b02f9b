#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Gamemanager.h"
#include "game/levels/level20/Wave1.h"
#include "tests/game/levels/LevelTimings.h"

namespace level20_test {
namespace {

using namespace levels_test;
using Map2::Level20::Wave1;

// The level opened at `wave` (1-based), played up to its cards, which then settle.
void EnterAndShowCards(PlayWorld& g, int wave) {
  SelectLevel(20);
  Data::Require().SetIndexWave(wave - 1);
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 30, "cards shown");
  g.Play(0.5);
}

// Every fixed time of the level, after the tap; the lasers of wave 1 fire at fixed offsets from
// the jump (0.5 s and 1.3 s after it starts) or from the pangolin's run (at once and 1 s later).
TEST(Level20, StepsKeepTheirTimes) {
  const std::vector<Timing> table = {
      {1, "pass", "anim Monkey turn", 1},
      {1, "pass", "item", 1},
      {1, "pass", "active Laser1 true", 1.5},
      {1, "pass", "active Laser2 true", 2.3},
      {1, "fail", "anim Pangolin attack", 0},
      {1, "fail", "active Laser1 true", 0},
      {1, "fail", "active Laser2 true", 1},
      {2, "pass", "item", 0.5},
      {2, "fail", "anim Bear attack", 0},
      {2, "fail", "anim Security1 net", 0},
      {2, "fail", "active Net true", 0.5},
      {3, "pass", "anim Dragon fire2", 1},
      {3, "pass", "item", 1.5},
      {3, "pass", "active Fire true", 1.5},
      {3, "pass", "anim Doctor die fire", 1.5},
      {3, "pass", "anim Security1 die", 1.5},
      {3, "pass", "active Fire false", 2.5},
      {3, "pass", "result", 2.5},
      {3, "fail", "anim Security1 net", 1},
      {3, "fail", "active Net true", 1.3},
  };
  ExpectTimings(20, table, {4, 3 * PlayWorld::kFrame, 30});
}

// The monkey's landing, not the lasers, hands over to wave 2; the boy then runs on the spot and
// the cards come with the guards.
TEST(Level20, MonkeyLandingHandsOverAndTheBoyRunsOnTheSpot) {
  PlayWorld g;
  float monkeyGapAtNextWave = -1, guardsGapAtCards = -1;
  eng::Vec3 boyAtNextWave, boyAtCards;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "nextwave") monkeyGapAtNextWave = Gap<Wave1>(g, "Monkey", "FlagStopMonkeyJump");
    if (line["ev"] == "anim" && line["object"] == "Boy" && line["name"] == "0/run" && g.Count("nextwave") == 1)
      boyAtNextWave = g.Level<Wave1>("Boy").Position();
    if (line["ev"] == "cards" && line["op"] == "show" && g.Count("nextwave") == 1) {
      guardsGapAtCards = Gap<Wave1>(g, "Security", "FlagStopSecurityRunNextWave");
      boyAtCards = g.Level<Wave1>("Boy").Position();
    }
  };
  EnterAndShowCards(g, 1);
  g.Tap(true);
  g.RunUntilEvent("nextwave", 10);
  g.RunUntil([&] { return guardsGapAtCards >= 0; }, 10, "wave-2 cards");
  EXPECT_NEAR(monkeyGapAtNextWave, 0, kSamePlace);
  EXPECT_NEAR(guardsGapAtCards, 0, kSamePlace);
  EXPECT_NEAR(PlanarDistance(boyAtNextWave, boyAtCards), 0, kSamePlace);
}

// Wave 3's fail plays no death: after the tap only the guard's throw is animated.
TEST(Level20, NetOverTheDinosaurPlaysNoDeath) {
  PlayWorld g;
  EnterAndShowCards(g, 3);
  const size_t from = g.lines.size();
  g.Tap(false);
  g.RunUntilEvent("popup", 10);
  EXPECT_EQ(Animations(g, from), std::vector<std::string>{"Security1 net"});
}

// The last level of the map: its win moves the game on to Level 1 at wave 1, and the highest
// level reached goes one past Level 20: every level of the map is done.
TEST(Level20, WinningTheLastLevelGoesBackToLevelOne) {
  PlayWorld g;
  EnterAndShowCards(g, 3);
  g.Tap(true);
  g.RunUntilEvent("popup", 10);
  ASSERT_EQ(g.Events("popup")[0]["type"], "COMPLETE");
  Gamemanager::Require().NextWave();
  g.Play(0.5);
  EXPECT_EQ(Data::Require().IndexLevel(), 0);
  EXPECT_EQ(Data::Require().IndexWave(), 0);
  EXPECT_EQ(Data::Require().IndexPassed(), 20);
}

}  // namespace
}  // namespace level20_test
