/*
 * Runs the real loading and menu scenes over the test services and checks what the player sees and
 * hears: the stored progress, the panels, the change of music and the way into the game. Most
 * tests fill the store, load the menu, tap controls by path and then read texts, active flags or
 * stored data. The ring test needs no scene and builds a single object by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/menu/CircleLoading.h"
#include "game/menu/MenuController.h"
#include "tests/game/menu/ContentWorld.h"

namespace {

using content_test::ContentWorld;
using AUDIOS = Const::Common::AUDIOS;

// The real menu scene over the services, with `setup` applied to the store first.
struct MenuRun {
  ContentWorld w;
  template <class F>
  explicit MenuRun(F setup) {
    // The store is filled before the services and the scene exist, so whatever they read on
    // starting up is already the test's own data.
    setup(*w.store);
    w.AddServices();
    w.world.LoadSceneNow("Menu");
  }
  MenuRun() : MenuRun([](eng::KeyValueStore&) {}) {}
  std::string Text(const std::string& path) const { return w.Find(path).GetComponent<eng::UiText>()->Text(); }
  bool Active(const std::string& path) const { return w.Find(path).ActiveSelf(); }
};

TEST(Loading, OpensTheMenu) {
  ContentWorld w;
  w.AddServices();
  w.world.LoadSceneNow("Loading");
  w.Step();
  EXPECT_EQ(w.world.SceneName(), "Menu");
  EXPECT_NE(w.world.Find("MenuCanvas"), nullptr);
}

TEST(HomeController, ShowsTheStoredCoinsAndLevelNumber) {
  struct Case {
    int coins, level;
    const char* score;
    const char* label;
  };
  // Stored level indices start at 0 and the label at 1, so a stored 9 reads "Level 10".
  for (Case c : {Case{0, 0, "0", "Level 1"}, Case{1234, 9, "1234", "Level 10"}}) {
    SCOPED_TRACE(c.label);
    MenuRun run([&](eng::KeyValueStore& s) {
      s.SetInt("COIN", c.coins);
      s.SetInt("INDEX_LEVEL", c.level);
    });
    EXPECT_EQ(run.Text("MenuCanvas/Home/CoinBar/Score"), c.score);
    EXPECT_EQ(run.Text("MenuCanvas/Home/LevelBadge/LevelText"), c.label);
  }
}

TEST(HomeController, StartOpensTheGameAtTheStoredLevelsFirstWave) {
  MenuRun run([](eng::KeyValueStore& s) {
    s.SetInt("INDEX_LEVEL", 6);
    // A wave other than 0 is stored so that the reset on starting shows; the level must survive
    // the same tap unchanged.
    s.SetInt("INDEX_WAVE", 1);
  });
  run.w.Tap("MenuCanvas/Home/StartButton");
  EXPECT_EQ(run.w.world.SceneName(), "Game");
  EXPECT_EQ(run.w.data->IndexWave(), 0);
  EXPECT_EQ(run.w.data->IndexLevel(), 6);
}

TEST(MenuController, SwitchesFromTheGameMusicToTheMenuMusicAfterTwoSeconds) {
  ContentWorld w;
  w.AddServices();
  // The game music has to be playing before the menu loads, or there would be nothing to switch
  // from.
  w.audio->Play(AUDIOS::IN_GAME_BACKGROUND, true, 0.1f);  // as when coming back from the game
  w.world.LoadSceneNow("Menu");
  // The two checks bracket the switch: nothing has changed at 1.9 s, and by 2.1 s the menu music
  // has replaced the game's.
  w.Play(1.9);
  EXPECT_TRUE(w.audio->Source(AUDIOS::IN_GAME_BACKGROUND).IsPlaying());
  EXPECT_FALSE(w.audio->Source(AUDIOS::UI_BACKGROUND).IsPlaying());
  w.Play(0.2);
  const eng::AudioSource& menu = w.audio->Source(AUDIOS::UI_BACKGROUND);
  EXPECT_TRUE(menu.IsPlaying());
  EXPECT_TRUE(menu.Loop());
  EXPECT_FLOAT_EQ(menu.Volume(), 0.5f);
  EXPECT_FALSE(w.audio->Source(AUDIOS::IN_GAME_BACKGROUND).IsPlaying());
  // A count of one shows that the menu music was started a single time, not again on later frames.
  EXPECT_EQ(w.Count("audio", "clip", "UI_BACKGROUND"), 1);
}

// The panels after a series of taps on the menu's controls: home and the level grid replace
// each other, the settings panel opens over either and closes again.
TEST(MenuController, SwitchesThePanelsFromTheMenusControls) {
  struct Case {
    std::vector<std::string> taps;
    bool home, level, settings;
  };
  const std::string home = "MenuCanvas/Home/", level = "MenuCanvas/Level/Header/",
                    settings = "MenuCanvas/Settings/";
  const Case cases[] = {
      {{}, true, false, false},
      {{home + "LevelsButton"}, false, true, false},
      {{home + "LevelsButton", level + "BackButton"}, true, false, false},
      {{home + "SettingsButton"}, true, false, true},
      {{home + "SettingsButton", settings + "CloseButton"}, true, false, false},
      {{home + "LevelsButton", level + "BackButton", home + "SettingsButton", settings + "CloseButton"}, true, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps.size());
    // Each case gets a fresh menu, so its taps start from the home panel with the settings closed.
    MenuRun run;
    for (const std::string& tap : c.taps) run.w.Tap(tap);
    EXPECT_EQ(run.Active("MenuCanvas/Home"), c.home);
    EXPECT_EQ(run.Active("MenuCanvas/Level"), c.level);
    EXPECT_EQ(run.Active("MenuCanvas/Settings"), c.settings);
  }
}

TEST(MenuController, ShowingOrHidingASettingsPanelTwiceChangesNothing) {
  MenuRun run;
  auto& menu = MenuController::Require();
  // The panel is already closed when the menu opens, so this first call is the repeated hide.
  menu.HideSettings();
  EXPECT_FALSE(run.Active("MenuCanvas/Settings"));
  menu.ShowSettings();
  menu.ShowSettings();
  EXPECT_TRUE(run.Active("MenuCanvas/Settings"));
  EXPECT_TRUE(run.Active("MenuCanvas/Home"));
}

TEST(CircleLoading, EmptiesOverFiveSecondsAfterAFullFirstSecond) {
  struct Case {
    float time;
    double at;
    float fill;
  };
  // fill = time left / 5, clamped; a ring that starts at 0 or below never changes its image
  for (Case c : {Case{6, 0.5, 1}, Case{6, 3.5, 0.5f}, Case{6, 6.5, 0}, Case{6, 9, 0}, Case{0, 1, 0.7f},
                 Case{-1, 1, 0.7f}}) {
    // With a time of 6, 3.5 s leave 2.5 and 2.5 / 5 gives a fill of 0.5; after 0.5 s the 5.5 left
    // would give 1.1, which is clamped to 1.
    SCOPED_TRACE(std::to_string(c.time) + " at " + std::to_string(c.at));
    ContentWorld w;
    w.world.BeginBuild();
    eng::Object& o = w.world.CreateObject("Ring");
    // The starting fill of 0.7 differs from what a running ring shows at the sampled moments, so
    // finding it again proves that the image was left alone.
    o.AddComponent<eng::UiImage>()->SetFillAmount(0.7f);
    auto* ring = o.AddComponent<CircleLoading>();
    eng::BindContext ctx(nullptr, "test");
    // The time is bound while the object is still being built, so the ring has it before the first
    // frame runs.
    eng::BindFields(content_test::Json{{"time", c.time}}, *ring, ctx);
    w.world.EndBuild(o);
    w.Play(c.at);
    // A tolerance of 0.02 is 0.1 s of the five-second drain, enough to absorb the rounding of the
    // played time to whole frames.
    EXPECT_NEAR(o.GetComponent<eng::UiImage>()->FillAmount(), c.fill, 0.02f);
  }
}

}  // namespace
