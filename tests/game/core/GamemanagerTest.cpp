/*
 * Plays the game loop from scene start to popup, next wave or next level, using real taps on the
 * answer cards. StartGame boots the world, sets level and wave, adds the manager and runs two
 * frames. A tap then reaches the current TestWave, whose pass or fail handler goes on to NextWave
 * or ShowResult. Tests judge the outcome from the traced events and from what the controllers
 * currently hold, with a new fixture for each scenario so that stored progress doesn't carry over.
 */
#include <gtest/gtest.h>

#include "game/core/Gamemanager.h"
#include "game/popups/PopupController.h"
#include "game/waves/Level.h"
#include "game/waves/ProgressBarController.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

using Const::Common;

// Level 0 has one wave, levels 1 and 2 three waves each.
Json SmallMap(bool beta = false) {
  Json game = GameJson(true, {1, 3, 3});
  game["isBeta"] = beta;
  return game;
}

// Reduces each "level" event to its level and wave, keeping order and count. Comparing the whole
// list therefore also catches an unexpected extra load.
std::vector<Json> LevelLoads(const GameFixture& f) {
  std::vector<Json> out;
  for (const auto& e : f.Events("level")) out.push_back({{"level", e["level"]}, {"wave", e["wave"]}});
  return out;
}

TEST(Gamemanager, OpeningTheSceneBuildsTheRunCountsThePlayAndStartsTheMusic) {
  GameFixture f(SmallMap(true));
  f.StartGame(1, 2);
  EXPECT_EQ(LevelLoads(f), (std::vector<Json>{{{"level", 1}, {"wave", 2}}}));
  Gamemanager& gm = Gamemanager::Require();
  ASSERT_NE(gm.CurrentLevel(), nullptr);
  EXPECT_EQ(gm.CurrentLevel()->object().Name(), "Level1");
  ASSERT_NE(ProgressBarController::Require().CurrentProgressBar(), nullptr);
  ASSERT_NE(OptionController::Require().CurrentOption(), nullptr);
  EXPECT_FALSE(gm.IsSkipBeforeWave1());
  EXPECT_EQ(Data::Require().IndexIngame(), 1);
  auto analytics = f.Events("analytics");
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0]["name"], "start_the_level");
  EXPECT_EQ(analytics[0]["index_ingame"], 1);  // counted before it is reported
  EXPECT_EQ(analytics[0]["index_wave"], 3);
  // Only the presence of these two calls is checked, not their order or what else was played.
  const auto audio = f.Audio();
  EXPECT_NE(std::find(audio.begin(), audio.end(), "play IN_GAME_BACKGROUND"), audio.end());
  EXPECT_NE(std::find(audio.begin(), audio.end(), "stop UI_BACKGROUND"), audio.end());
  bool bannerShown = false;
  for (const auto& e : f.Events("ads"))
    bannerShown = bannerShown || (e["op"] == "show" && e["format"] == "banner");
  EXPECT_TRUE(bannerShown);
}

TEST(Gamemanager, ALevelIndexWithoutATemplateLoadsNoLevelButStillCounts) {
  Json game = SmallMap();
  Json& empty = game["listMap"][0]["listLevel"][2];
  // The fixture still writes a template file for level 2, so it is the null reference in the asset
  // that keeps the level from loading. The cards are nulled too, which is why no option exists
  // afterwards.
  empty["level"] = nullptr;
  for (Json& wave : empty["listWave"]) wave["option"] = nullptr;
  GameFixture f(game);
  // Done by hand instead of through StartGame: the level index is seeded straight into the store,
  // and the wave index is left at its fresh value of 0.
  f.Boot();
  f.store->SetInt(Common::INDEX_LEVEL, 2);
  f.world.CreateObject("Gamemanager").AddComponent<Gamemanager>();
  f.Step(2);
  EXPECT_TRUE(f.Events("level").empty());
  EXPECT_EQ(Gamemanager::Require().CurrentLevel(), nullptr);
  EXPECT_EQ(OptionController::Require().CurrentOption(), nullptr);
  EXPECT_EQ(Data::Require().IndexIngame(), 1);
  EXPECT_THROW(Gamemanager::Require().OnAction(true), std::logic_error);
}

TEST(Gamemanager, ShowPopupPicksByTheTappedCardAndTheWave) {
  struct Case {
    int level, wave;
    bool pass;
    const char* popup;
  };
  // The levels have 1, 3 and 3 waves. A pass on the last wave completes the level, a fail on wave
  // 0 ends the game, and a fail on a later wave offers to continue. Passes on earlier waves are
  // absent because they call NextWave and show no popup.
  const Case cases[] = {
      {0, 0, true, "COMPLETE"},  {2, 2, true, "COMPLETE"},   {2, 1, false, "CONTINUE"},
      {1, 2, false, "CONTINUE"}, {1, 0, false, "GAME_OVER"}, {0, 0, false, "GAME_OVER"},
  };
  for (const Case& c : cases) {
    GameFixture f(SmallMap());
    f.StartGame(c.level, c.wave);
    f.Tap(c.pass);
    auto waves = f.Events("wave");
    ASSERT_EQ(waves.size(), 1u) << c.level << "/" << c.wave;
    // Wave objects are numbered from one, so index 2 must reach "Wave3". Together with the count
    // of one, this shows that just the current wave got the answer.
    EXPECT_EQ(waves[0]["name"], "Wave" + std::to_string(c.wave + 1));
    auto popups = f.Events("popup");
    ASSERT_EQ(popups.size(), 1u) << c.level << "/" << c.wave;
    EXPECT_EQ(popups[0]["type"], c.popup) << c.level << "/" << c.wave << " " << c.pass;
    EXPECT_TRUE(popups[0]["created"]);
    EXPECT_FALSE(OptionController::Require().CurrentOption()->ActiveSelf());  // hidden, not destroyed
    EXPECT_FALSE(ProgressBarController::Require().CurrentProgressBar()->ActiveSelf());
  }
}

TEST(Gamemanager, GameOverRestartsTheLevelAtWaveZeroThreeSecondsLater) {
  for (int level : {0, 1}) {
    GameFixture f(SmallMap());
    f.StartGame(level, 0);
    // The reference turns false once its object is destroyed, so it can be tested after the
    // reload, when a plain pointer would dangle.
    eng::Ref<eng::Object> firstRun = &Gamemanager::Require().CurrentLevel()->object();
    f.Tap(false);
    ASSERT_NE(PopupController::Require().CurrentPopup(), nullptr);
    EXPECT_EQ(Gamemanager::Require().IsSkipBeforeWave1(), level == 0);
    // The two waits straddle the three-second delay: after 2.9 s the first run must still be
    // alive, and by 3.1 s the second load must have happened.
    f.Play(2.9);
    EXPECT_EQ(f.Events("level").size(), 1u) << level;
    EXPECT_TRUE(firstRun) << level;
    f.Play(0.2);
    EXPECT_EQ(LevelLoads(f),
              (std::vector<Json>{{{"level", level}, {"wave", 0}}, {{"level", level}, {"wave", 0}}}));
    EXPECT_FALSE(firstRun) << level;
    EXPECT_EQ(PopupController::Require().CurrentPopup(), nullptr);
    // The restart counts as another play: 1 from opening the scene, 2 after the reload.
    EXPECT_EQ(Data::Require().IndexIngame(), 2);
    EXPECT_EQ(Gamemanager::Require().IsSkipBeforeWave1(), level == 0);  // kept across the reload
  }
}

TEST(Gamemanager, NextWaveKeepsTheLevelAndTheBarAndReplacesOnlyTheCards) {
  GameFixture f(SmallMap());
  f.StartGame(1, 0);
  // These three references separate what survives from what is replaced: the level and the bar
  // must stay the same objects, while the first cards must be gone after the extra frame.
  eng::Ref<eng::Object> level = &Gamemanager::Require().CurrentLevel()->object();
  eng::Ref<eng::Object> bar = ProgressBarController::Require().CurrentProgressBar();
  eng::Ref<eng::Object> firstCards = OptionController::Require().CurrentOption();
  f.Tap(true);  // Wave1 passes and calls NextWave
  f.Step();
  EXPECT_EQ(f.Events("nextwave").size(), 1u);
  EXPECT_EQ(f.Events("nextwave")[0]["wave"], 1);
  EXPECT_EQ(Data::Require().IndexWave(), 1);
  EXPECT_TRUE(level);
  EXPECT_EQ(ProgressBarController::Require().CurrentProgressBar(), bar.get());
  EXPECT_FALSE(firstCards);
  ASSERT_NE(OptionController::Require().CurrentOption(), nullptr);
  EXPECT_EQ(f.Events("level").size(), 1u);
  EXPECT_TRUE(f.Events("popup").empty());
  auto marks = f.Events("bar");
  ASSERT_FALSE(marks.empty());
  // The last mark event belongs to wave 0, the one just passed, and not to wave 1, which is now
  // current.
  EXPECT_EQ(marks.back()["index"], 0);
  EXPECT_EQ(marks.back()["picture"], "Pass");
}

TEST(Gamemanager, NextWaveAfterTheLastWaveLoadsTheNextLevelAndTheMapWraps) {
  struct Case {
    int level, next, passedAfter;
  };
  // With one wave per level, a single pass finishes the level. From 0 the next level is 1 and the
  // pass mark rises to 1. From 19 the next index, 20, wraps to 0, and the mark stays at 19, which
  // StartGame had already set, because it is never lowered.
  for (Case c : {Case{0, 1, 1}, Case{19, 0, 19}}) {
    GameFixture f(GameJson(true, std::vector<int>(20, 1)));
    f.StartGame(c.level, 0);
    eng::Ref<eng::Object> level = &Gamemanager::Require().CurrentLevel()->object();
    f.Tap(true);
    ASSERT_EQ(f.Events("popup").size(), 1u);
    // The last wave's script shows the result and doesn't advance by itself, so the test makes the
    // call that leads to the next level.
    Gamemanager::Require().NextWave();  // the level-complete popup's way on
    f.Step();
    EXPECT_FALSE(level) << c.level;
    EXPECT_EQ(LevelLoads(f),
              (std::vector<Json>{{{"level", c.level}, {"wave", 0}}, {{"level", c.next}, {"wave", 0}}}));
    EXPECT_EQ(f.Events("nextwave").back()["wave"], 0);
    EXPECT_EQ(Data::Require().IndexPassed(), c.passedAfter);
    EXPECT_EQ(PopupController::Require().CurrentPopup(), nullptr);
    EXPECT_EQ(Data::Require().IndexIngame(), 2);
  }
}

}  // namespace
}  // namespace game_test
