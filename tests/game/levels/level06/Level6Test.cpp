#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/levels/level06/Wave1.h"
#include "game/levels/level06/Wave2.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelTimings.h"
#include "tests/game/PlayWorld.h"

namespace level06_test {
namespace {

using namespace levels_test;

constexpr int kLevel = 6;
constexpr double kToCards = 10;
constexpr double kPlay = 6;

// The fixed waits of each sequence, measured from the tap.
TEST(Level6, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, "pass", "active Cat *", 0},
      {1, "pass", "item", 1},
      {1, "pass", "anim * idle flash", 1},
      {1, "pass", "anim * walk flash", 1.5},
      {1, "pass", "nextwave", 4.5},
      {1, "pass", "fade * out", 4.5},
      {1, "pass", "anim * 0/run", 4.5},
      {1, "fail", "active FireFly *", 0},
      {1, "fail", "fade * out", 1},
      {2, "pass", "anim * jump spider", 0},
      {2, "pass", "active Spider *", 0.5},
      {2, "pass", "item", 1},
      {2, "fail", "item", 0},
      {2, "fail", "force *", 0},
      {2, "fail", "active Electric *", 1},
      {2, "fail", "result", 2},
  };
  ExpectTimings(kLevel, timings, {kPlay, kOneFrame, kToCards});
}

// The laser shot: the mark, the beams, the firefly's fall 0.2 s later and the result 1 s after.
TEST(Level6, TheLaserShootsTheFireflyDown) {
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 1, false, kPlay, kToCards);
  const size_t item = FindLine(g, "item", "", tap);
  ASSERT_LT(item, g.lines.size());
  const size_t beam = FindStep(g, "active Laser1 *", tap);
  const size_t die = FindStep(g, "anim * die", tap);
  const size_t fall = FindStep(g, "gravity FireFly", tap);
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
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 1, true, kPlay, kToCards);
  const size_t next = FindLine(g, "nextwave", "", tap);
  ASSERT_LT(next, g.lines.size());
  const size_t shown = FindLine(g, "cards", "show", next);
  const size_t fell = FindStep(g, "anim * 6/nga", next);
  ASSERT_LT(shown, g.lines.size());
  ASSERT_LT(fell, g.lines.size());
  EXPECT_EQ(g.lines[shown]["f"], g.lines[fell]["f"]);
  EXPECT_EQ(FindStep(g, "level", tap), g.lines.size());
  EXPECT_EQ(g.Count("popup"), 0);
}

// The introduction's darkness fades in by steps of 0.05 and stops short of 0.7; the fish still
// shakes after the popup.
TEST(Level6, DarknessStopsNearPointSixFiveAndTheFishShakesOn) {
  {
    PlayWorld g;
    SelectLevel(kLevel);
    g.Play(3);
    const auto* dark = g.Level<Map2::Level6::Wave1>("Dark").GetComponent<eng::SpriteRenderer>();
    EXPECT_NEAR(dark->color().a, 0.65, 0.011);
  }
  PlayWorld g;
  Answer(g, kLevel, 2, false, kPlay, kToCards);
  ASSERT_EQ(g.Count("popup"), 1);
  const eng::Vec3 before = g.Level<Map2::Level6::Wave2>("Fish").Position();
  g.Play(0.5);
  EXPECT_GT(PlanarDistance(before, g.Level<Map2::Level6::Wave2>("Fish").Position()), 1e-4f);
}

}  // namespace
}  // namespace level06_test
