#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/levels/level06/Wave1.h"
#include "game/levels/level06/Wave2.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelSteps.h"
#include "tests/game/levels/LevelWorld.h"

namespace level06_test {
namespace {

using namespace levels_test;

// Opens Level 6 at `wave` (1-based), plays to its cards and taps; returns the tap's line.
size_t Answer(LevelWorld& g, int wave, bool pass) {
  SelectLevel(6);
  Data::Require().SetIndexWave(wave - 1);
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 10, "cards shown");
  g.Play(0.5);
  g.Tap(pass);
  g.Play(6);
  return FindLine(g, "cards", "tap");
}

struct Timing {
  int wave;
  bool pass;
  Step step;
  double afterTap;  // seconds
};

// The fixed waits of each sequence, measured from the tap.
TEST(Level6, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, true, {"active", "object", "Cat"}, 0},
      {1, true, {"item"}, 1},
      {1, true, {"anim", "name", "idle flash"}, 1},
      {1, true, {"anim", "name", "walk flash"}, 1.5},
      {1, true, {"nextwave"}, 4.5},
      {1, true, {"fade", "op", "out"}, 4.5},
      {1, true, {"anim", "name", "0/run"}, 4.5},
      {1, false, {"active", "object", "FireFly"}, 0},
      {1, false, {"fade", "op", "out"}, 1},
      {2, true, {"anim", "name", "jump spider"}, 0},
      {2, true, {"active", "object", "Spider"}, 0.5},
      {2, true, {"item"}, 1},
      {2, false, {"item"}, 0},
      {2, false, {"force"}, 0},
      {2, false, {"active", "object", "Electric"}, 1},
      {2, false, {"result"}, 2},
  };
  for (const Timing& t : timings) {
    SCOPED_TRACE(std::to_string(t.wave) + (t.pass ? " pass " : " fail ") + t.step.ev + " " + (t.step.value ? t.step.value : ""));
    LevelWorld g;
    const size_t tap = Answer(g, t.wave, t.pass);
    ASSERT_LT(tap, g.lines.size());
    const size_t at = Find(g, t.step, tap);
    ASSERT_LT(at, g.lines.size());
    EXPECT_NEAR(TimeOf(g, at) - TimeOf(g, tap), t.afterTap, kOneFrame);
  }
}

// The laser shot: the mark, the beams, the firefly's fall 0.2 s later and the result 1 s after.
TEST(Level6, TheLaserShootsTheFireflyDown) {
  LevelWorld g;
  const size_t tap = Answer(g, 1, false);
  const size_t item = FindLine(g, "item", "", tap);
  ASSERT_LT(item, g.lines.size());
  const size_t beam = Find(g, {"active", "object", "Laser1"}, tap);
  const size_t die = Find(g, {"anim", "name", "die"}, tap);
  const size_t fall = Find(g, {"gravity", "object", "FireFly"}, tap);
  ASSERT_LT(fall, g.lines.size());
  EXPECT_EQ(TimeOf(g, beam), TimeOf(g, item));
  EXPECT_NEAR(TimeOf(g, die) - TimeOf(g, item), 0.2, kOneFrame);
  EXPECT_EQ(TimeOf(g, fall), TimeOf(g, die));
  EXPECT_EQ(g.lines[fall]["scale"], 1.0);
  EXPECT_NEAR(TimeOf(g, FindLine(g, "result", "", item)) - TimeOf(g, item), 1.2, kOneFrame);
}

// The pass of wave 1 keeps the level: the wave 2 cards come with NextWave, stay hidden, and show
// in the frame the boy falls; no level is loaded again and no popup shows.
TEST(Level6, WaveOneHandsOverWithoutReloading) {
  LevelWorld g;
  const size_t tap = Answer(g, 1, true);
  const size_t next = FindLine(g, "nextwave", "", tap);
  ASSERT_LT(next, g.lines.size());
  const size_t shown = FindLine(g, "cards", "show", next);
  const size_t fell = Find(g, {"anim", "name", "6/nga"}, next);
  ASSERT_LT(shown, g.lines.size());
  ASSERT_LT(fell, g.lines.size());
  EXPECT_EQ(g.lines[shown]["f"], g.lines[fell]["f"]);
  EXPECT_EQ(Find(g, {"level"}, tap), g.lines.size());
  EXPECT_EQ(g.Count("popup"), 0);
}

// The introduction's darkness fades in by steps of 0.05 and stops short of 0.7; the fish still
// shakes after the popup.
TEST(Level6, DarknessStopsNearPointSixFiveAndTheFishShakesOn) {
  {
    LevelWorld g;
    SelectLevel(6);
    g.Play(3);
    const auto* dark = g.Level<Map2::Level6::Wave1>("Dark").GetComponent<eng::SpriteRenderer>();
    EXPECT_NEAR(dark->color().a, 0.65, 0.011);
  }
  LevelWorld g;
  Answer(g, 2, false);
  ASSERT_EQ(g.Count("popup"), 1);
  const eng::Vec3 before = g.Level<Map2::Level6::Wave2>("Fish").Position();
  g.Play(0.5);
  EXPECT_GT(PlanarDistance(before, g.Level<Map2::Level6::Wave2>("Fish").Position()), 1e-4f);
}

}  // namespace
}  // namespace level06_test
