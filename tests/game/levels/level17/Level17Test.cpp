#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level17/Wave1.h"
#include "game/waves/OptionController.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelTimings.h"
#include "tests/game/PlayWorld.h"

namespace level17_test {
namespace {

using namespace levels_test;

constexpr int kLevel = 17;
constexpr double kToCards = 15;
constexpr double kPlay = 8;

// The fixed waits of each sequence, measured from the tap.
TEST(Level17, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, "pass", "active Lion *", 0},
      {1, "pass", "anim * afraid", 1},
      {1, "pass", "item", 1.2},
      {1, "pass", "anim * runmachine", 1.2},
      {1, "pass", "nextwave", 2.8},
      {1, "fail", "active Gecko *", 0},
      {1, "fail", "anim * fade out", 0.5},
      {1, "fail", "anim * Catch", 1.5},
      {1, "fail", "item", 3.5},
      {1, "fail", "anim * Electric", 3.5},
      {1, "fail", "anim * 0/fall", 3.8},
      {1, "fail", "active Electric *", 3.8},
      {1, "fail", "result", 5.8},
      {2, "pass", "active Dino *", 0},
      {2, "pass", "anim * lash", 0.5},
      {2, "pass", "item", 1},
      {2, "pass", "nextwave", 3},
      {2, "fail", "active Elephant *", 0},
      {2, "fail", "item", 1},
      {2, "fail", "result", 3},
      {3, "pass", "active Pangolin *", 0},
      {3, "pass", "item", 0.5},
      {3, "pass", "anim * attack", 0.5},
      {3, "fail", "active Dino *", 0},
  };
  ExpectTimings(kLevel, timings, {kPlay, kOneFrame, kToCards});
}

// The bar is hidden for the whole introduction and comes back before the boy lands and his
// cards show.
TEST(Level17, TheIntroductionHidesTheBarUntilItEnds) {
  PlayWorld g;
  ToCards(g, kLevel, 1, kToCards);
  const size_t hide = FindLine(g, "bar", "hide");
  const size_t show = FindLine(g, "bar", "show");
  const size_t cards = FindLine(g, "cards", "show");
  ASSERT_LT(show, g.lines.size());
  EXPECT_LT(hide, show);
  EXPECT_LT(show, cards);
  // The hangar's pan, door and flight take their time before the bar returns.
  EXPECT_GT(TimeOf(g, show) - TimeOf(g, hide), 2.0);
}

// Wave 2's cards are hidden on load: the boy reaches them after NextWave has loaded them, so they
// show, and they are wave 2's.
TEST(Level17, WaveTwoCardsShowWhenTheBoyArrivesAfterNextWave) {
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 1, true, kPlay, kToCards);
  const size_t next = FindLine(g, "nextwave", "", tap);
  ASSERT_LT(next, g.lines.size());
  g.Play(6);
  const size_t shown = FindLine(g, "cards", "show", tap);
  ASSERT_LT(shown, g.lines.size());
  EXPECT_GT(shown, next);
  eng::Object* cards = OptionController::Require().CurrentOption();
  ASSERT_NE(cards, nullptr);
  EXPECT_EQ(cards->Name(), "Level17Wave2Cards");
  EXPECT_TRUE(cards->ActiveInHierarchy());
}

// Entered at wave 3 the aircraft is activated; entered at wave 2 it is left as the scene holds it.
TEST(Level17, OnlyWaveThreeActivatesTheAircraft) {
  for (int wave : {2, 3}) {
    PlayWorld g;
    SelectLevel(kLevel);
    Data::Require().SetIndexWave(wave - 1);
    g.Play(1);
    EXPECT_EQ(g.First("active", "object", "Airplane") != nullptr, wave == 3) << wave;
  }
}

// The wave 1 cards come once the guards and the doctor stand at their posts, so a tap as soon as
// they show starts each one's flight alone: nobody runs on the spot, all three get away.
TEST(Level17, AnEarlyTapLetsTheGuardsAndTheDoctorGetAway) {
  struct Runner {
    const char* name;
    const char* post;
  };
  const Runner runners[] = {{"Security1", "FlagStopSecurity1Fly"}, {"Security2", "FlagStopSecurity2Fly"},
                            {"Doctor", "FlagStopDoctorFly"}};
  for (double delay : {0.0, 0.3}) {
    SCOPED_TRACE("tap " + std::to_string(delay) + " s after the cards");
    PlayWorld g;
    ToCards(g, kLevel, 1, kToCards);
    for (const Runner& r : runners)
      EXPECT_LT(Gap<Map2::Level17::Wave1>(g, r.name, r.post), kSamePlace) << r.name << " is not at his post";
    g.Play(delay);
    TapAndPlay(g, true, 5);
    for (const Runner& r : runners) {
      const eng::Object& who = g.Level<Map2::Level17::Wave1>(r.name);
      EXPECT_FALSE(who.ActiveSelf()) << r.name << " never reached the way out";
      EXPECT_LT(PlanarDistance(who.Position(), g.Level<Map2::Level17::Wave1>("FlagStopDoctorRunOut").Position()), kSamePlace)
          << r.name;
    }
  }
}

}  // namespace
}  // namespace level17_test
