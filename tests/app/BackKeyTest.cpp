#include <gtest/gtest.h>

#include <string>

#include "app/Setup.h"
#include "engine/platform/AppEvents.h"
#include "engine/services/AdsService.h"
#include "game/services/AdsController.h"
#include "tests/game/menu/ContentWorld.h"

namespace {

using content_test::ContentWorld;

// The back key (Escape) as the window hands it to the game.
struct BackKeyRun {
  ContentWorld w;
  app::Setup setup = app::DefaultSetup();
  eng::AppEvents& app = w.world.AddSystem<eng::AppEvents>();
  BackKeyRun() {
    w.AddServices();
    w.world.LoadSceneNow("Menu");
    w.Play(1.5);  // the adverts have loaded
  }
  bool Back() {
    const bool goesOn = setup.back(w.world);
    w.Step();
    return goesOn;
  }
  bool Shown(const std::string& path) const { return w.Find(path).ActiveInHierarchy(); }
};

// While a full-screen advert is up the key does nothing else; once the close control shows it
// closes the advert, as the control does.
TEST(BackKey, ClosesAFullScreenAdvertOnceItsCloseControlShows) {
  BackKeyRun run;
  auto& ads = run.w.world.GetSystem<eng::AdsService>();
  ASSERT_TRUE(AdsController::Require().ShowRewardedAd());
  EXPECT_TRUE(run.Back());
  EXPECT_NE(ads.Showing(), nullptr) << "not closable yet";
  EXPECT_FALSE(run.Shown("MenuCanvas/QuitPanel")) << "the menu under the advert was left alone";
  run.w.Play(ads.settings().closableAfterSeconds);
  ASSERT_TRUE(ads.overlay().CloseControl()->ActiveInHierarchy());
  EXPECT_TRUE(run.Back());
  EXPECT_EQ(ads.Showing(), nullptr);
  EXPECT_EQ(run.w.Count("ads", "op", "closed"), 1);
}

// In the menu it closes the open panel, leaves the grid for home, and on home asks before
// quitting: back again (or NO) keeps playing, QUIT ends the run.
TEST(BackKey, InTheMenuClosesPanelsAndAsksBeforeQuitting) {
  BackKeyRun run;
  run.w.Tap("MenuCanvas/Home/SettingsButton");
  EXPECT_TRUE(run.Back());
  EXPECT_FALSE(run.Shown("MenuCanvas/Settings"));
  run.w.Tap("MenuCanvas/Home/LevelsButton");
  EXPECT_TRUE(run.Back());
  EXPECT_TRUE(run.Shown("MenuCanvas/Home"));
  EXPECT_TRUE(run.Back());
  EXPECT_TRUE(run.Shown("MenuCanvas/QuitPanel"));
  EXPECT_TRUE(run.Back());
  EXPECT_FALSE(run.Shown("MenuCanvas/QuitPanel"));
  EXPECT_TRUE(run.Back());
  run.w.Tap("MenuCanvas/QuitPanel/StayButton");
  EXPECT_FALSE(run.Shown("MenuCanvas/QuitPanel"));
  EXPECT_FALSE(run.app.QuitRequested());
  EXPECT_TRUE(run.Back());
  run.w.Tap("MenuCanvas/QuitPanel/QuitButton");
  EXPECT_TRUE(run.app.QuitRequested());
}

}  // namespace
