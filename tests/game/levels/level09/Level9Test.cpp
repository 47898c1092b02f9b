#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/levels/level09/Wave1.h"
#include "game/levels/level09/Wave2.h"
#include "game/levels/level09/Wave3.h"
#include "tests/game/levels/LevelTimings.h"

namespace level09_test {
namespace {

using namespace levels_test;
using Map2::Level9::Wave1;
using Map2::Level9::Wave2;
using Map2::Level9::Wave3;

// The level opened at `wave` (1-based), played up to its cards, which then settle.
void EnterAndShowCards(PlayWorld& g, int wave) {
  SelectLevel(9);
  Data::Require().SetIndexWave(wave - 1);
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 30, "cards shown");
  g.Play(0.5);
}

// Frames a mantis dart of factor 20 takes between two points: the step is fixed when it starts
// and its arrival is noticed one pass after the last step.
double DartTime(eng::Vec3 from, eng::Vec3 to) {
  return std::ceil(PlanarDistance(from, to) / (20 * PlayWorld::kFrame) - 1e-4) * PlayWorld::kFrame;
}

// The fixed times of every sequence, entered at its wave, within two frames: waits end at the
// first frame past their time and darts one pass after their last step. A row's moves are the
// mantis darts before its step (wave 2's pass), timed from the scene.
TEST(Level9, SequencesKeepTheirTimes) {
  const std::vector<Timing> table = {
      {1, "pass", "item", 0},
      {1, "pass", "anim Whale idle2", 0.5},
      {1, "fail", "anim Shark afraid", 0},
      {1, "fail", "result", 2},
      {2, "pass", "anim Mantis idle2", 0},
      {2, "pass", "anim Mantis hit1", 1},
      {2, "pass", "anim Mantis hit2", 1, nullptr, 1},
      {2, "pass", "anim Security1 die", 1, nullptr, 1},
      {2, "pass", "anim Security2 afraid", 1, nullptr, 1},
      {2, "pass", "anim Mantis hit3", 1.5, nullptr, 1},
      {2, "pass", "anim Security3 afraid", 1.5, nullptr, 1},
      {2, "pass", "anim Mantis hit4", 1.9, nullptr, 2},
      {2, "pass", "anim Security3 die", 2.0, nullptr, 2},
      {2, "pass", "anim Mantis hit5", 2.4, nullptr, 2},
      {2, "pass", "anim Security2 die", 2.7, nullptr, 3},
      {2, "pass", "item", 2.8, nullptr, 3},
      {2, "pass", "nextwave", 4.9, nullptr, 4},
      {2, "fail", "anim Security1 electric", 0.5},
      {2, "fail", "item", 1},
      {2, "fail", "anim Cheetah die", 1},
      {2, "fail", "result", 3},
      {3, "pass", "anim Dino stamp", 1},
      {3, "pass", "camera *", 1},
      {3, "pass", "item", 3},
      {3, "pass", "anim Monkey turn", 4},
      {3, "pass", "anim Boy 0/run", 4},
      {3, "fail", "anim Gorilla Hit", 1},
      {3, "fail", "item", 2},
      {3, "fail", "anim Gorilla electric", 2},
      {3, "fail", "result", 4},
  };
  for (int wave = 1; wave <= 3; ++wave)
    for (const char* answer : {"pass", "fail"})
      EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&](const Timing& t) {
        return t.wave == wave && t.from == std::string(answer);
      })) << "no row for wave " << wave << " " << answer;
  TimingRun run{8, 2 * PlayWorld::kFrame + 0.0011, 30};
  run.moveTimes = [](PlayWorld& g, int wave) {
    if (wave != 2) return std::vector<double>{};
    const eng::Vec3 start = g.Level<Wave2>("Mantis").Position();
    const eng::Vec3 fly = g.Level<Wave2>("FlagStopMantisFly").Position();
    const eng::Vec3 hit = g.Level<Wave2>("FlagStopMantisHit").Position();
    return std::vector<double>{DartTime(start, fly), DartTime(fly, hit), DartTime(hit, fly), DartTime(fly, hit)};
  };
  ExpectTimings(9, table, run);
}

// Wave 2's introduction starts the breathing loop; the guards' arrival ends it.
TEST(Level9, GuardsArrivingEndTheBreathing) {
  PlayWorld g;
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
    PlayWorld g;
    EnterAndShowCards(g, wave);
    const eng::Object& laser1 = g.Level<Wave3>("Laser1");
    const eng::Object& laser2 = g.Level<Wave3>("Laser2");
    int swaps = 0;
    bool was1 = laser1.ActiveSelf();
    for (int frame = 0; frame < 60; ++frame) {
      g.world.Step(PlayWorld::kFrame);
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
