#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/levels/level09/Wave1.h"
#include "game/levels/level09/Wave2.h"
#include "game/levels/level09/Wave3.h"
#include "tests/game/levels/LevelRun.h"

namespace level09_test {
namespace {

using namespace levels_test;
using Map2::Level9::Wave1;
using Map2::Level9::Wave2;
using Map2::Level9::Wave3;

// The level opened at `wave` (1-based), played up to its cards, which then settle.
void EnterAndShowCards(LevelWorld& g, int wave) {
  SelectLevel(9);
  Data::Require().SetIndexWave(wave - 1);
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 30, "cards shown");
  g.Play(0.5);
}

// Frames a mantis dart of factor 20 takes between two points: the step is fixed when it starts
// and its arrival is noticed one pass after the last step.
double DartTime(eng::Vec3 from, eng::Vec3 to) {
  return std::ceil(PlanarDistance(from, to) / (20 * LevelWorld::kFrame) - 1e-4) * LevelWorld::kFrame;
}

struct Step {
  int wave;
  bool pass;
  const char* ev;
  const char* what;  // "object name" of an animation, the clip of a sound, or "" for any line
  double waits;      // the sequence's own waits before the step, seconds after the tap
  int darts;         // mantis darts before the step (wave 2's pass), timed from the scene
};

// The fixed times of every sequence, entered at its wave, within two frames: waits end at the
// first frame past their time and darts one pass after their last step.
TEST(Level9, SequencesKeepTheirTimes) {
  const std::vector<Step> steps = {
      {1, true, "item", "", 0, 0},
      {1, true, "anim", "Whale idle2", 0.5, 0},
      {1, false, "anim", "Shark afraid", 0, 0},
      {1, false, "result", "", 2, 0},
      {2, true, "anim", "Mantis idle2", 0, 0},
      {2, true, "anim", "Mantis hit1", 1, 0},
      {2, true, "anim", "Mantis hit2", 1, 1},
      {2, true, "anim", "Security1 die", 1, 1},
      {2, true, "anim", "Security2 afraid", 1, 1},
      {2, true, "anim", "Mantis hit3", 1.5, 1},
      {2, true, "anim", "Security3 afraid", 1.5, 1},
      {2, true, "anim", "Mantis hit4", 1.9, 2},
      {2, true, "anim", "Security3 die", 2.0, 2},
      {2, true, "anim", "Mantis hit5", 2.4, 2},
      {2, true, "anim", "Security2 die", 2.7, 3},
      {2, true, "item", "", 2.8, 3},
      {2, true, "nextwave", "", 4.9, 4},
      {2, false, "anim", "Security1 electric", 0.5, 0},
      {2, false, "item", "", 1, 0},
      {2, false, "anim", "Cheetah die", 1, 0},
      {2, false, "result", "", 3, 0},
      {3, true, "anim", "Dino stamp", 1, 0},
      {3, true, "camera", "", 1, 0},
      {3, true, "item", "", 3, 0},
      {3, true, "anim", "Monkey turn", 4, 0},
      {3, true, "anim", "Boy 0/run", 4, 0},
      {3, false, "anim", "Gorilla Hit", 1, 0},
      {3, false, "item", "", 2, 0},
      {3, false, "anim", "Gorilla electric", 2, 0},
      {3, false, "result", "", 4, 0},
  };
  for (int wave = 1; wave <= 3; ++wave)
    for (bool pass : {true, false}) {
      SCOPED_TRACE(std::to_string(wave) + (pass ? " pass" : " fail"));
      LevelWorld g;
      EnterAndShowCards(g, wave);
      std::vector<double> darts;
      if (wave == 2) {
        const eng::Vec3 start = g.Level<Wave2>("Mantis").Position();
        const eng::Vec3 fly = g.Level<Wave2>("FlagStopMantisFly").Position();
        const eng::Vec3 hit = g.Level<Wave2>("FlagStopMantisHit").Position();
        darts = {DartTime(start, fly), DartTime(fly, hit), DartTime(hit, fly), DartTime(fly, hit)};
      }
      const size_t from = g.lines.size();
      g.Tap(pass);
      g.Play(8);
      const size_t tap = FindLine(g, "cards", "tap", from);
      ASSERT_LT(tap, g.lines.size());
      int n = 0;
      for (const Step& s : steps) {
        if (s.wave != wave || s.pass != pass) continue;
        SCOPED_TRACE(std::string(s.ev) + " " + s.what);
        size_t line = tap;
        for (; line < g.lines.size(); ++line) {
          const auto& l = g.lines[line];
          if (l["ev"] != s.ev) continue;
          if (s.ev == std::string("anim") && l["object"].get<std::string>() + " " + l["name"].get<std::string>() != s.what) continue;
          break;
        }
        ASSERT_LT(line, g.lines.size());
        double expected = s.waits;
        for (int d = 0; d < s.darts; ++d) expected += darts[static_cast<size_t>(d)];
        EXPECT_NEAR(TimeOf(g, line) - TimeOf(g, tap), expected, 2 * LevelWorld::kFrame + 0.0011);
        ++n;
      }
      EXPECT_GT(n, 0);
      EXPECT_EQ(g.Count("ended"), 0);
    }
}

// Wave 2's introduction starts the breathing loop; the guards' arrival ends it.
TEST(Level9, GuardsArrivingEndTheBreathing) {
  LevelWorld g;
  bool guardsThere = false;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "audio" && line["clip"] == "BREATHING" && line["op"] == "stop" && !guardsThere)
      guardsThere = Gap<Wave2>(g, "Security", "FlagStopSecurityRun") < kSamePlace;
  };
  EnterAndShowCards(g, 2);
  const Fields play = g.First("audio", "clip", "BREATHING");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play["op"], "play");
  EXPECT_EQ(play["loop"], true);
  EXPECT_TRUE(guardsThere);
}

// The lasers flash in turn, one at a time, from the level's creation whatever the wave; the
// dinosaur's pass pushes the columns apart and both lasers go dark for good.
TEST(Level9, LasersFlashUntilTheColumnsArePushedApart) {
  for (int wave : {1, 3}) {
    SCOPED_TRACE(wave);
    LevelWorld g;
    EnterAndShowCards(g, wave);
    const eng::Object& laser1 = g.Level<Wave3>("Laser1");
    const eng::Object& laser2 = g.Level<Wave3>("Laser2");
    int swaps = 0;
    bool was1 = laser1.ActiveSelf();
    for (int frame = 0; frame < 60; ++frame) {
      g.world.Step(LevelWorld::kFrame);
      EXPECT_NE(laser1.ActiveSelf(), laser2.ActiveSelf());
      swaps += laser1.ActiveSelf() != was1;
      was1 = laser1.ActiveSelf();
    }
    EXPECT_GE(swaps, 9) << "a swap every 0.1 s";
    if (wave != 3) continue;
    const float gap = Gap<Wave3>(g, "Column1", "Column2");
    g.Tap(true);
    g.RunUntilEvent("item", 5);
    g.Play(1);
    EXPECT_FALSE(laser1.ActiveSelf());
    EXPECT_FALSE(laser2.ActiveSelf());
    EXPECT_GT(Gap<Wave3>(g, "Column1", "Column2"), gap + 1) << "the columns slide apart";
  }
}

}  // namespace
}  // namespace level09_test
