/*
 * Opens ten screens, each in its own play world, and clicks the middle of the banner strip. Each
 * case pairs a function that opens its screen with a flag for a dimmer being up; the flag decides
 * both which object the hit test must find and how many banner taps the log must gain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Setup.h"
#include "engine/render/Screen.h"
#include "engine/services/AdsService.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/const/Common.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/levels/level01/Wave1.h"
#include "game/popups/PopupController.h"
#include "game/services/BannerCover.h"
#include "tests/game/PlayWorld.h"

// The banner never takes a tap meant for the game: on every screen a tap on its strip reaches the
// banner alone (its stand-in logs it), or, while a dimmer is up, the dimmer the banner lies under.
namespace {

using game_test::PlayWorld;

constexpr eng::Vec2 kOnBanner{eng::kScreenWidth / 2, eng::AdsOverlay::kBannerHeight / 2};

// Clicks at the object's position through the UI, so whatever lies on top there takes the tap. A
// missing path ends only this helper, not the test that called it.
void TapIn(PlayWorld& g, const std::string& path) {
  eng::Object* o = g.world.Find(path);
  ASSERT_NE(o, nullptr) << path;
  g.ui->Click({o->Position().x, o->Position().y});
  g.Play(2 * PlayWorld::kFrame);
}

TEST(BannerTap, OnEveryScreenATapOnTheBannerOpensNothingOfTheGame) {
  using Screen = std::function<void(PlayWorld&)>;
  auto menu = [](PlayWorld& g) {
    g.world.LoadSceneNow("Menu");
    g.Play(0.1);
  };
  // The type is captured by value because the returned function runs in the loop below, after this
  // call has ended.
  auto popup = [](Const::Common::POPUP type) {
    return [type](PlayWorld& g) {
      PopupController::Require().Init(type);
      g.Play(0.1);
    };
  };
  struct Case {
    const char* name;
    Screen open;
    bool dimmed;
  };
  const Case cases[] = {
      {"home", menu, false},
      {"level grid, scrolled to its last row",
       [&](PlayWorld& g) {
         menu(g);
         TapIn(g, "MenuCanvas/Home/LevelsButton");
         auto* scroll = g.world.Find("MenuCanvas/Level/Scroll")->GetComponent<eng::ScrollRect>();
         scroll->SetOffset(scroll->MaxOffset());
         g.Play(0.1);
       },
       false},
      {"settings",
       [&](PlayWorld& g) {
         menu(g);
         TapIn(g, "MenuCanvas/Home/SettingsButton");
       },
       true},
      {"asked to quit",
       [&](PlayWorld& g) {
         menu(g);
         app::DefaultSetup().back(g.world);
         g.Play(0.1);
       },
       true},
      {"Level 1's opening, seen before, offered to skip",
       [](PlayWorld& g) {
         // Set before the level is reset, so that the level built afterwards already counts Level
         // 1 as passed and can offer the skip.
         Data::Require().SetIndexPassed(1);
         Gamemanager::Require().ResetLevel();
         g.Play(0.1);
         ASSERT_TRUE(g.Level<Map2::Level1::Wave1>("SkipIntroduction").ActiveInHierarchy());
       },
       false},
      {"a level with its cards up", [](PlayWorld& g) { g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 60, "cards"); },
       false},
      {"paused",
       [](PlayWorld& g) {
         // The same back action as in the quit case, here run without loading the menu first.
         app::DefaultSetup().back(g.world);
         g.Play(0.1);
       },
       true},
      {"level complete", popup(Const::Common::POPUP::COMPLETE), true},
      {"continue", popup(Const::Common::POPUP::CONTINUE), true},
      {"game over", popup(Const::Common::POPUP::GAME_OVER), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayWorld g;
    g.Play(1.5);  // the banner has loaded
    c.open(g);
    // Read after the screen is opened, since the menu cases change the scene themselves; only a
    // change caused by the tap may fail the test.
    const std::string scene = g.world.SceneName();
    const eng::Object* banner = g.world.GetSystem<eng::AdsService>().overlay().Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->ActiveInHierarchy(), !c.dimmed) << "on screen unless a dimmer is over it";
    const eng::Object* hit = g.ui->HitTest(g.world, kOnBanner);
    ASSERT_NE(hit, nullptr);
    if (c.dimmed)
      EXPECT_NE(hit->GetComponent<BannerCover>(), nullptr) << hit->Name();
    else
      EXPECT_EQ(hit, banner) << hit->Name();
    // Lines up to here come from loading and opening the screen, and may rightly hold scene, pause
    // or level events.
    const size_t before = g.lines.size();
    g.ui->Click(kOnBanner);
    // Gives a reaction that takes some frames time to reach the log before it is read.
    g.Play(0.5);
    EXPECT_EQ(g.world.SceneName(), scene);
    int bannerTaps = 0;
    for (size_t i = before; i < g.lines.size(); ++i) {
      const auto& line = g.lines[i];
      EXPECT_FALSE(line["ev"] == "cards" && line["op"] == "tap") << "a card took the tap";
      EXPECT_NE(line["ev"], "scene");
      EXPECT_NE(line["ev"], "pause");
      EXPECT_NE(line["ev"], "level") << "nothing skipped or rebuilt";
      // The comparison adds 1 for an ads tap and 0 for other lines, so "home" must end at 1 and
      // "settings" at 0.
      bannerTaps += line["ev"] == "ads" && line["op"] == "tap";
    }
    EXPECT_EQ(bannerTaps, c.dimmed ? 0 : 1);
  }
}

}  // namespace
