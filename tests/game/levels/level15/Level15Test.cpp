#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/Gamemanager.h"
#include "game/levels/level15/Wave1.h"
#include "game/levels/level15/Wave2.h"
#include "game/waves/LevelMap.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelTimings.h"
#include "tests/game/PlayWorld.h"

namespace level15_test {
namespace {

using namespace levels_test;

constexpr int kLevel = 15;
constexpr double kToCards = 10;
constexpr double kPlay = 8;

// The fixed waits of each sequence; the dolphin's death is timed from its arrival (the mark).
TEST(Level15, SequencesKeepTheirWaits) {
  const char* dolphinArrives = "item";
  const std::vector<Timing> timings = {
      {1, "pass", "active Deer *", 0},
      {1, "pass", "item", 1},
      {1, "pass", "nextwave", 2},
      {1, "pass", "anim * 0/run", 2},
      {1, "fail", "active PointCollider *", 0},
      {1, "fail", "active Turtle *", 0},
      {1, "fail", "item", 0.5},
      {1, "fail", "anim * die", 0.5},
      {1, "fail", "result", 1.5},
      {2, "pass", "active Rabit *", 0},
      {2, "pass", "anim * run2", 0},
      {2, "pass", "item", 0},
      {2, "fail", "active Dolphin *", 0},
      {2, "fail", "anim * die", 0, dolphinArrives},
      {2, "fail", "result", 2, dolphinArrives},
      {3, "pass", "active Skunk *", 0},
      {3, "pass", "item", 1},
      {3, "pass", "anim * deflate", 1},
      {3, "pass", "active SmokeSkunk *", 1.5},
      {3, "pass", "anim * walk", 2},
      {3, "fail", "active Dino *", 0},
      {3, "fail", "anim * fire", 1},
      {3, "fail", "item", 1.5},
      {3, "fail", "active FireDragon *", 1.5},
      {3, "fail", "anim * die", 1.5},
      {3, "fail", "result", 4.5},
  };
  ExpectTimings(kLevel, timings, {kPlay, kOneFrame, kToCards});
}

// The rabbit hops at half speed; the fire goes out 1 s after it shows.
TEST(Level15, RabbitHopsAtHalfSpeedAndTheFireGoesOut) {
  {
    PlayWorld g;
    const size_t tap = Answer(g, kLevel, 2, true, 1, kToCards);
    const size_t hop = FindStep(g, "anim * run2", tap);
    ASSERT_LT(hop, g.lines.size());
    EXPECT_EQ(g.lines[hop]["timeScale"], 0.5);
  }
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 3, false, kPlay, kToCards);
  const size_t on = FindStep(g, "active FireDragon *", tap);
  const size_t off = FindStep(g, "active FireDragon *", on + 1);
  ASSERT_LT(off, g.lines.size());
  EXPECT_EQ(g.lines[off]["active"], false);
  EXPECT_NEAR(TimeOf(g, off) - TimeOf(g, on), 1, kOneFrame);
}

// Wave 1's pass: the tree top leaves its tree for the level itself, falls as a body whose box fits
// the bough it draws and comes to rest on the ravine's support.
TEST(Level15, TreeTopFallsAsABodyInsideTheLevel) {
  PlayWorld g;
  ToCards(g, kLevel, 1, kToCards);
  eng::Object& top = g.Level<Map2::Level15::Wave1>("TreeTop");
  const float before = top.Position().y;
  g.Play(0.5);
  g.Tap(true);
  g.Play(3);
  EXPECT_NE(top.Parent()->GetComponent<LevelMap>(), nullptr);
  ASSERT_NE(top.GetComponent<eng::Rigidbody2D>(), nullptr);
  const auto* box = top.GetComponent<eng::BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(box->Size().x, 1.9f, 0.01f);
  EXPECT_LT(top.Position().y, before - 2);
  EXPECT_NEAR(top.Position().y, g.Level<Map2::Level15::Wave1>("PointCollider").Position().y + 0.65f, 0.05f);
}

// Entered at wave 2 the first tree is hidden and the boy ends his run with "7/cai ao"; reached from
// wave 1 the tree stays and he arrives afraid. The hop ends on its flag, which stands at depth 0.
TEST(Level15, WaveTwoByEntryOrByPass) {
  {
    PlayWorld g;
    ToCards(g, kLevel, 2, kToCards);
    EXPECT_FALSE(g.Level<Map2::Level15::Wave2>("Tree").ActiveSelf());
    EXPECT_EQ(Animations(g).back(), "Boy 7/cai ao");
    g.Play(0.5);
    g.Tap(true);
    g.Play(4);
    EXPECT_LT(Gap<Map2::Level15::Wave2>(g, "Rabit", "FlagStopRabitJumpOut"), kSamePlace);
    // Ended, the hop no longer pulls the rabbit back to its flag.
    auto& rabit = g.Level<Map2::Level15::Wave2>("Rabit");
    const eng::Vec3 aside{rabit.Position().x + 1, rabit.Position().y, 0};
    rabit.SetPosition(aside);
    g.Play(0.1);
    EXPECT_EQ(rabit.Position().x, aside.x);
  }
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 1, true, 6, kToCards);
  EXPECT_TRUE(g.Level<Map2::Level15::Wave2>("Tree").ActiveSelf());
  const size_t next = FindLine(g, "nextwave", "", tap);
  EXPECT_LT(FindStep(g, "anim * 0/afraid", next), g.lines.size());
  EXPECT_EQ(FindStep(g, "anim * 7/cai ao", tap), g.lines.size());
}

// The dragon's growl, started by the boy's arrival at wave 3, ends when the level is rebuilt.
TEST(Level15, DragonGrowlEndsWithTheLevel) {
  PlayWorld g;
  ToCards(g, kLevel, 3, kToCards);
  ASSERT_TRUE(g.Level<Map2::Level15::Wave2>("Dragon").GetComponent<eng::AudioSource>()->IsPlaying());
  const size_t reset = g.lines.size();
  Gamemanager::Require().ResetLevel();
  g.Play(0.1);
  EXPECT_LT(FindStep(g, "source * stop", reset), FindStep(g, "source * play", reset));
}

}  // namespace
}  // namespace level15_test
