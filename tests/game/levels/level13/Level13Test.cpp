#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/levels/level13/Wave3.h"
#include "tests/game/levels/LevelTimings.h"

namespace level13_test {
namespace {

using namespace levels_test;

constexpr double kSlack = 2 * kOneFrame;

// The waves' fixed timings with this level's flags: the snake swims 4.8 at 1, the plank drifts 3.5
// at 1, the bird flies 3.97 up and 4.1 down at 3, the boy runs 3.7 at 2 into the dark (3 at 1 when
// entered there), the kangaroo jumps 2.28 at 5 and drops 2.83 at 1, the firefly flies 4.24 at 3.
TEST(Level13, StepsComeAtTheirTimes) {
  const std::vector<Timing> table = {
      {1, "entry", "active Wood2 false", 0},
      {1, "entry", "anim Boy 7/cai ao", 0},
      {1, "pass", "item", 4.8},
      {1, "pass", "anim Boy 7/ngoi tren van go", 4.8},
      {1, "pass", "nextwave", 4.8},
      {1, "pass", "anim Boy 8/bi can duong", 6.8},
      {1, "pass", "active Wood2 true", 6.8},
      {1, "pass", "cards show", 10.3},
      {1, "fail", "item", 0},
      {1, "fail", "force Fish", 0},
      {1, "fail", "active Fish false", 1},
      {1, "fail", "anim Corcodie Arc 1/tap", 1},
      {1, "fail", "result", 2},
      {2, "entry", "active Wood2 true", 0},
      {2, "entry", "anim Boy 8/bi can duong", 0},
      {2, "entry", "cards show", 3.5},
      {2, "pass", "anim Boy 0/0", 3.19},
      {2, "pass", "item", 3.19},
      {2, "pass", "nextwave", 4.19},
      {2, "pass", "anim Boy 0/run", 4.19},
      {2, "pass", "active Dark true", 6.04},
      {2, "pass", "anim Boy 9/k thay duong", 6.04},
      {2, "pass", "fade Dark in", 6.14},
      {2, "pass", "bubble Boy", 7.04},
      {2, "pass", "cards show", 8.04},
      {2, "fail", "anim Kangaroo nga", 0.5},
      {2, "fail", "item", 0.96},
      {2, "fail", "result", 2.92},
      {3, "entry", "anim Boy 9/k thay duong", 3},
      {3, "entry", "fade Dark in", 3.1},
      {3, "entry", "bubble Boy", 4},
      {3, "entry", "cards show", 5},
      {3, "pass", "active Flicker true", 1},
      {3, "pass", "item", 2},
      {3, "pass", "fade Dark out", 2},
      {3, "pass", "result", 4.15},
      {3, "fail", "active Eyes1 true", 0.5},
      {3, "fail", "anim Cat afraid", 0.5},
      {3, "fail", "item", 2.5},
      {3, "fail", "anim Eyes1 eye2", 2.5},
      {3, "fail", "anim Cat run", 2.5},
      {3, "fail", "result", 4.5},
  };
  ExpectTimings(13, table, {11, kSlack});
}

// Wave 1 never calls ShowOption: entered there, its cards are created shown and never hidden
// before the tap.
TEST(Level13, FirstWaveCardsShowOnCreation) {
  PlayWorld g;
  const size_t tap = PlayFrom(g, 13, 1, "pass", 0.1);
  ASSERT_LT(tap, g.lines.size());
  EXPECT_EQ(FindLine(g, "cards", "init"), FindLine(g, "cards")) << "the first cards line";
  EXPECT_GT(FindLine(g, "cards", "hide"), tap);
  EXPECT_GT(FindLine(g, "cards", "show"), tap);
}

// Waves 2 and 3 call ShowOption: their cards are hidden as they are created.
TEST(Level13, LaterWavesHideTheirCardsOnCreation) {
  for (int wave : {2, 3}) {
    SCOPED_TRACE(wave);
    PlayWorld g;
    PlayFrom(g, 13, wave, "entry", 0.1);
    ASSERT_LT(FindLine(g, "cards"), g.lines.size());
    EXPECT_EQ(FindLine(g, "cards", "hide"), FindLine(g, "cards")) << "the first cards line";
  }
}

// The last opacity a fade draws: from 0 up by 0.05 while within the target, or down to 0 from it,
// in single precision as the overlay steps.
float LastDrawn(float target, bool in) {
  float opacity = in ? 0 : target, last = opacity;
  while (opacity >= 0 && opacity <= target) {
    last = opacity;
    opacity += in ? 0.05f : -0.05f;
  }
  return last;
}

// The darkness fades in to half (the overlay ends at the last step within 0.5) as the cards show,
// shown twice by the wave-2 dark sequence, and the firefly's light fades it out to the last step
// above 0 before the result.
TEST(Level13, DarknessFadesToHalfAndBackOut) {
  {
    PlayWorld g;
    float alphaAtCards = -1;
    g.onEvent = [&](const Fields& line) {
      if (line["ev"] == "cards" && line["op"] == "show")
        alphaAtCards = g.Level<Map2::Level13::Wave3>("Dark").GetComponent<eng::SpriteRenderer>()->color().a;
    };
    PlayFrom(g, 13, 2, "pass", 9);
    const std::vector<Fields> shown = g.Events("active");
    int darkShown = 0;
    for (const Fields& line : shown) darkShown += line["object"] == "Dark" && line["active"] == true;
    EXPECT_EQ(darkShown, 2);
    EXPECT_FLOAT_EQ(alphaAtCards, LastDrawn(0.5f, true));
    EXPECT_NEAR(alphaAtCards, 0.45f, 1e-5f);
  }
  {
    PlayWorld g;
    float alphaAtResult = -1;
    g.onEvent = [&](const Fields& line) {
      if (line["ev"] == "result")
        alphaAtResult = g.Level<Map2::Level13::Wave3>("Dark").GetComponent<eng::SpriteRenderer>()->color().a;
    };
    PlayFrom(g, 13, 3, "pass", 5);
    EXPECT_FLOAT_EQ(alphaAtResult, LastDrawn(0.5f, false));
    EXPECT_TRUE(g.Level<Map2::Level13::Wave3>("Dark").ActiveSelf()) << "the overlay stays active";
  }
}

}  // namespace
}  // namespace level13_test
