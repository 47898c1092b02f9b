#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/services/AdsService.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/popups/Completed.h"
#include "tests/game/menu/ContentWorld.h"

namespace {

using content_test::ContentWorld;
using content_test::GameData;
using content_test::Json;

constexpr const char* kRoot = "CompletePopup";

// A game run at level 0 (of 20) with `coins`, showing the real level-complete popup.
struct CompletedRun {
  ContentWorld w;

  // Adverts stay up until closed, as in the window, unless `adSelfClose` (headless runs).
  explicit CompletedRun(int coins = 120, Json gameData = GameData(20, 1), float cameraX = 0, float adFill = 1,
                        bool adSelfClose = false)
      : w(std::move(gameData), {"banner", "interstitial", "rewarded", adFill, 1, kClosable, adSelfClose}) {
    w.store->SetInt("COIN", coins);
    w.AddServices();
    w.AddGameScene(cameraX);
    w.Play(1.5);  // the adverts have loaded (when they fill)
    Gamemanager::Require().CompleteLevel();
  }
  Completed& Popup() const { return *w.world.FindFirst<Completed>(); }
  eng::Object& Part(const std::string& path) const { return w.Find(std::string(kRoot) + "/" + path); }
  std::string Score() const { return Part("Front/TextScore").GetComponent<eng::UiText>()->Text(); }
  int Coin() const { return w.data->Coin(); }
  int Level() const { return w.data->IndexLevel(); }
  // The player's tap on the advert's close control, at its point on the screen.
  void CloseAdvert() {
    const eng::Object* close = w.world.GetSystem<eng::AdsService>().overlay().CloseControl();
    ASSERT_TRUE(close && close->ActiveInHierarchy()) << "no close control shown";
    const eng::ScreenRect r = close->GetComponent<eng::UiRect>()->Rect();
    ASSERT_TRUE(r.left >= 0 && r.bottom >= 0 && r.right <= eng::kScreenWidth && r.top <= eng::kScreenHeight);
    w.ui->Click(r.Center());
    w.Step();
    EXPECT_EQ(w.Count("ads", "op", "closed"), 1);
  }
  static constexpr float kClosable = 2;
};

TEST(Completed, CountsTheRewardUpAndOffersTheContinueControlAfterTwoSeconds) {
  CompletedRun run(120);
  EXPECT_EQ(run.Score(), "120");
  EXPECT_FALSE(run.Part("Front/TapToContinueButton").ActiveSelf());
  EXPECT_EQ(run.Coin(), 170);  // stored as the popup opens, so leaving at once keeps it
  run.w.Play(0.9);
  EXPECT_EQ(run.Score(), "120");
  run.w.Play(0.5);  // 1.4 s: the text is on its way
  const int shown = std::stoi(run.Score());
  EXPECT_GT(shown, 120);
  EXPECT_LT(shown, 170);
  run.w.Play(0.5);  // 1.9 s: the count, begun at 1 s, is nearly done
  EXPECT_GT(std::stoi(run.Score()), shown);
  EXPECT_FALSE(run.Part("Front/TapToContinueButton").ActiveSelf());
  run.w.Play(0.2);
  EXPECT_EQ(run.Score(), "170");
  EXPECT_TRUE(run.Part("Front/TapToContinueButton").ActiveInHierarchy());
  EXPECT_EQ(run.Level(), 0);  // nothing advances by itself
}

// Whenever the claim comes (before, during or after the reward's count, or not at all), the
// balance grows by the reward and the claim at once, the text ends on the balance, and the claim
// moves on 3 s later; the advert is offered but never decides the reward. While the advert covers
// the popup the text stands still; it counts once the player has closed the advert, and the 3 s
// run from then.
TEST(Completed, ClaimAddsFiveTimesTheRewardInEveryOrderWithOrWithoutAnAdvert) {
  struct Case {
    double claimAt;  // seconds after the popup appeared; < 0: no claim
    float adFill;
    int coins;
    const char* shownUnderAdvert;
  };
  for (Case c : {Case{0.5, 1, 420, "120"}, Case{1.5, 1, 420, "170"}, Case{2.5, 1, 420, "170"}, Case{1.5, 0, 420, ""},
                 Case{-1, 1, 170, ""}}) {
    SCOPED_TRACE("claim at " + std::to_string(c.claimAt) + " fill " + std::to_string(c.adFill));
    CompletedRun run(120, GameData(20, 1), 0, c.adFill);
    if (c.claimAt >= 0) {
      run.w.Play(c.claimAt);
      const int shownBefore = run.w.Count("ads", "op", "show");
      run.w.Tap(std::string(kRoot) + "/Front/ClaimButton");
      EXPECT_EQ(run.w.Count("ads", "op", "show") - shownBefore, c.adFill > 0 ? 1 : 0);
      if (c.adFill > 0) {
        run.w.Play(CompletedRun::kClosable + 1);
        EXPECT_EQ(run.Coin(), c.coins) << "stored at once";
        EXPECT_EQ(run.Score(), c.shownUnderAdvert) << "no count behind the advert";
        EXPECT_EQ(run.Level(), 0) << "the claim waits for the player";
        run.CloseAdvert();
        run.w.Play(0.5);
        EXPECT_NE(run.Score(), std::to_string(c.coins)) << "counting where the player sees it";
        run.w.Play(2.2);
      } else {
        run.w.Play(2.7);
      }
    } else {
      run.w.Play(5);
    }
    EXPECT_EQ(run.Coin(), c.coins);
    EXPECT_EQ(run.Score(), std::to_string(c.coins));
    EXPECT_EQ(run.Level(), 0);
    run.w.Play(0.4);
    EXPECT_EQ(run.Level(), c.claimAt >= 0 ? 1 : 0);
    EXPECT_EQ(run.w.Count("nextwave"), c.claimAt >= 0 ? 1 : 0);
  }
}

// However the controls are used, in one frame or spread out, the popup moves the game on once
// (to the next level) or leaves for the menu, never both and never twice.
TEST(Completed, LeavesExactlyOnceWhateverTheOrderOfTheControls) {
  using Action = std::function<void(CompletedRun&)>;
  auto cont = [](CompletedRun& r) { r.Popup().OnContinue(); };
  auto claim = [](CompletedRun& r) { r.Popup().OnClaim(); };
  auto menu = [](CompletedRun& r) { r.Popup().BackToMenu(); };
  auto wait = [](CompletedRun& r) { r.w.Play(1); };
  struct Case {
    const char* name;
    std::vector<Action> actions;  // after the continue control has appeared
    int advances;
    int coins;
    const char* scene;
    int level;  // stored afterwards: the menu keeps the advance won, for the next start
  };
  const Case cases[] = {
      {"continue", {cont}, 1, 170, "", 1},
      {"continue twice in a frame", {cont, cont}, 1, 170, "", 1},
      {"claim, then continue while the claim waits", {claim, wait, cont}, 1, 420, "", 1},
      {"continue, then claim in the same frame", {cont, claim}, 1, 170, "", 1},
      {"claim twice", {claim, wait, claim}, 1, 420, "", 1},
      {"menu, then continue", {menu, cont}, 0, 170, "Menu", 1},
      {"claim, then menu while the claim waits", {claim, wait, menu}, 0, 420, "Menu", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CompletedRun run(120, GameData(20, 1), 0, 1, true);
    run.w.Play(2.1);
    for (const Action& act : c.actions) act(run);
    run.w.Play(CompletedRun::kClosable + 4);  // a claim's advert closes by itself, then 3 s
    EXPECT_EQ(run.w.Count("nextwave"), c.advances);
    EXPECT_EQ(run.Level(), c.level);
    EXPECT_EQ(run.w.data->IndexWave(), 0);
    EXPECT_EQ(run.Coin(), c.coins);
    if (*c.scene) {
      EXPECT_EQ(run.w.world.SceneName(), c.scene);
    }
  }
}

TEST(Completed, ShowsTheCharacterAndCoinPanelOfTheLevelsType) {
  struct Case {
    const char* type;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> parts = {"Dog", "DogFoot", "Boy2", "Girl3", "Bone", "Back/ScoreDog", "Back/ScoreBoy"};
  const Case cases[] = {{"DOG", {"Dog", "Back/ScoreDog", "Bone"}},
                        {"DOG_FOOT", {"DogFoot", "Back/ScoreDog", "Bone"}},
                        {"BOY2", {"Boy2", "Back/ScoreBoy"}},
                        {"GIRL3", {"Girl3", "Back/ScoreBoy"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Json game = GameData(20, 1);
    game["listMap"][0]["listLevel"][0]["type"] = c.type;
    CompletedRun run(0, game);
    for (const std::string& part : parts)
      EXPECT_EQ(run.Part(part).ActiveSelf(), std::find(c.shown.begin(), c.shown.end(), part) != c.shown.end()) << part;
  }
}

// The world-space part follows the camera across; the screen-space canvases stay on the screen.
TEST(Completed, FollowsTheCameraSidewaysWithTheBoyAtTheScreenCentre) {
  for (float cameraX : {0.0f, 7.5f}) {
    SCOPED_TRACE(cameraX);
    CompletedRun run(0, GameData(20, 1), cameraX);
    EXPECT_FLOAT_EQ(run.w.Find(kRoot).Position().x, cameraX);
    const eng::Vec3 boy = run.Part("Boy2").Position();
    EXPECT_FLOAT_EQ(boy.x, cameraX);
    EXPECT_FLOAT_EQ(boy.y, 0);
    EXPECT_FLOAT_EQ(run.Part("Rotation").Position().y, 1);  // 60 % up a view 10 units tall
    EXPECT_FLOAT_EQ(run.Part("FireCracker").Position().x, cameraX);
    EXPECT_FLOAT_EQ(run.Part("Front").Position().x, 0);
    EXPECT_FLOAT_EQ(run.Part("Back").Position().x, 0);
  }
}

TEST(Completed, PlaysTheWinSoundsAndStopsThemWhenLeftForTheMenu) {
  CompletedRun run(0);
  EXPECT_TRUE(run.w.audio->Source(Const::Common::AUDIOS::WIN_POPUP).IsPlaying());
  EXPECT_TRUE(run.w.audio->Source(Const::Common::AUDIOS::WIN_POPUP_ADDED).IsPlaying());
  run.w.Tap(std::string(kRoot) + "/Front/MenuButton");
  EXPECT_EQ(run.w.world.SceneName(), "Menu");
  EXPECT_EQ(run.w.world.FindFirst<Completed>(), nullptr);
  EXPECT_FALSE(run.w.audio->Source(Const::Common::AUDIOS::WIN_POPUP).IsPlaying());
  EXPECT_FALSE(run.w.audio->Source(Const::Common::AUDIOS::WIN_POPUP_ADDED).IsPlaying());
}

TEST(Completed, TheContinueControlMovesToTheNextLevelAtItsFirstWave) {
  CompletedRun run(0);
  run.w.Play(2.1);
  run.w.Tap(std::string(kRoot) + "/Front/TapToContinueButton");
  run.w.Step();
  EXPECT_EQ(run.Level(), 1);
  EXPECT_EQ(run.w.data->IndexWave(), 0);
  EXPECT_EQ(run.w.world.FindFirst<Completed>(), nullptr);
}

}  // namespace
