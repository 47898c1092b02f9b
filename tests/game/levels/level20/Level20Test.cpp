#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Gamemanager.h"
#include "game/levels/level20/Wave1.h"
#include "tests/game/levels/LevelRun.h"

namespace level20_test {
namespace {

using namespace levels_test;
using Map2::Level20::Wave1;

// The level opened at `wave` (1-based), played up to its cards, which then settle.
void EnterAndShowCards(LevelWorld& g, int wave) {
  SelectLevel(20);
  Data::Require().SetIndexWave(wave - 1);
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 30, "cards shown");
  g.Play(0.5);
}

struct Step {
  int wave;
  bool pass;
  const char* ev;
  const char* what;  // "object name" of an animation, "object active" of a show or hide, "" for any
  double at;         // seconds after the tap
};

std::string Describe(const Fields& l) {
  if (l["ev"] == "anim") return l["object"].get<std::string>() + " " + l["name"].get<std::string>();
  if (l["ev"] == "active") return l["object"].get<std::string>() + (l["active"].get<bool>() ? " on" : " off");
  return "";
}

// Every fixed time of the level, after the tap; the lasers of wave 1 fire at fixed offsets from
// the jump (0.5 s and 1.3 s after it starts) or from the pangolin's run (at once and 1 s later).
TEST(Level20, StepsKeepTheirTimes) {
  const std::vector<Step> steps = {
      {1, true, "anim", "Monkey turn", 1},
      {1, true, "item", "", 1},
      {1, true, "active", "Laser1 on", 1.5},
      {1, true, "active", "Laser2 on", 2.3},
      {1, false, "anim", "Pangolin attack", 0},
      {1, false, "active", "Laser1 on", 0},
      {1, false, "active", "Laser2 on", 1},
      {2, true, "item", "", 0.5},
      {2, false, "anim", "Bear attack", 0},
      {2, false, "anim", "Security1 net", 0},
      {2, false, "active", "Net on", 0.5},
      {3, true, "anim", "Dragon fire2", 1},
      {3, true, "item", "", 1.5},
      {3, true, "active", "Fire on", 1.5},
      {3, true, "anim", "Doctor die fire", 1.5},
      {3, true, "anim", "Security1 die", 1.5},
      {3, true, "active", "Fire off", 2.5},
      {3, true, "result", "", 2.5},
      {3, false, "anim", "Security1 net", 1},
      {3, false, "active", "Net on", 1.3},
  };
  for (int wave = 1; wave <= 3; ++wave)
    for (bool pass : {true, false}) {
      SCOPED_TRACE(std::to_string(wave) + (pass ? " pass" : " fail"));
      LevelWorld g;
      EnterAndShowCards(g, wave);
      const size_t from = g.lines.size();
      g.Tap(pass);
      g.Play(4);
      const size_t tap = FindLine(g, "cards", "tap", from);
      ASSERT_LT(tap, g.lines.size());
      for (const Step& s : steps) {
        if (s.wave != wave || s.pass != pass) continue;
        SCOPED_TRACE(std::string(s.ev) + " " + s.what);
        size_t line = tap;
        while (line < g.lines.size() && !(g.lines[line]["ev"] == s.ev && Describe(g.lines[line]) == s.what)) ++line;
        ASSERT_LT(line, g.lines.size());
        EXPECT_NEAR(TimeOf(g, line) - TimeOf(g, tap), s.at, 3 * LevelWorld::kFrame);
      }
      EXPECT_EQ(g.Count("ended"), 0);
    }
}

// The monkey's landing, not the lasers, hands over to wave 2; the boy then runs on the spot and
// the cards come with the guards.
TEST(Level20, MonkeyLandingHandsOverAndTheBoyRunsOnTheSpot) {
  LevelWorld g;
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
  LevelWorld g;
  EnterAndShowCards(g, 3);
  const size_t from = g.lines.size();
  g.Tap(false);
  g.RunUntilEvent("popup", 10);
  EXPECT_EQ(Animations(g, from), std::vector<std::string>{"Security1 net"});
}

// The last level of the map: its win moves the game on to Level 1 at wave 1, and the highest
// level reached goes one past Level 20: every level of the map is done.
TEST(Level20, WinningTheLastLevelGoesBackToLevelOne) {
  LevelWorld g;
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
