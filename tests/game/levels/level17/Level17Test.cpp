#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level17/Wave1.h"
#include "game/waves/OptionController.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelSteps.h"
#include "tests/game/levels/LevelWorld.h"

namespace level17_test {
namespace {

using namespace levels_test;

constexpr int kLevel = 17;
constexpr double kToCards = 15;
constexpr double kPlay = 8;

// The fixed waits of each sequence, measured from the tap.
TEST(Level17, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, true, kTap, {"active", "object", "Lion"}, 0},
      {1, true, kTap, {"anim", "name", "afraid"}, 1},
      {1, true, kTap, {"item"}, 1.2},
      {1, true, kTap, {"anim", "name", "runmachine"}, 1.2},
      {1, true, kTap, {"nextwave"}, 2.8},
      {1, false, kTap, {"active", "object", "Gecko"}, 0},
      {1, false, kTap, {"anim", "name", "fade out"}, 0.5},
      {1, false, kTap, {"anim", "name", "Catch"}, 1.5},
      {1, false, kTap, {"item"}, 3.5},
      {1, false, kTap, {"anim", "name", "Electric"}, 3.5},
      {1, false, kTap, {"anim", "name", "0/fall"}, 3.8},
      {1, false, kTap, {"active", "object", "Electric"}, 3.8},
      {1, false, kTap, {"result"}, 5.8},
      {2, true, kTap, {"active", "object", "Dino"}, 0},
      {2, true, kTap, {"anim", "name", "lash"}, 0.5},
      {2, true, kTap, {"item"}, 1},
      {2, true, kTap, {"nextwave"}, 3},
      {2, false, kTap, {"active", "object", "Elephant"}, 0},
      {2, false, kTap, {"item"}, 1},
      {2, false, kTap, {"result"}, 3},
      {3, true, kTap, {"active", "object", "Pangolin"}, 0},
      {3, true, kTap, {"item"}, 0.5},
      {3, true, kTap, {"anim", "name", "attack"}, 0.5},
      {3, false, kTap, {"active", "object", "Dino"}, 0},
  };
  ExpectTimings(kLevel, timings, kPlay, kToCards);
}

// The bar is hidden for the whole introduction and comes back before the boy lands and his
// cards show.
TEST(Level17, TheIntroductionHidesTheBarUntilItEnds) {
  LevelWorld g;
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
  LevelWorld g;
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
    LevelWorld g;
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
    LevelWorld g;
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
