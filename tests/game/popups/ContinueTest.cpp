#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/popups/Continue.h"
#include "tests/game/menu/ContentWorld.h"

namespace {

using content_test::ContentWorld;
using content_test::GameData;

constexpr const char* kRoot = "ContinuePopup";

// A game run failed in the second wave of level 3 with `coins`, showing the real continue popup.
struct ContinueRun {
  ContentWorld w;
  int loadsBefore = 0;

  explicit ContinueRun(int coins = 200, float adFill = 1)
      : w(GameData(20, 3), {"banner", "interstitial", "rewarded", adFill}) {
    w.store->SetInt("COIN", coins);
    w.store->SetInt("INDEX_LEVEL", 3);
    w.store->SetInt("INDEX_WAVE", 1);
    w.AddServices();
    w.AddGameScene();
    w.Play(1.5);  // the adverts have loaded (when they fill)
    loadsBefore = Loads();
    Gamemanager::Require().ContinueLevel();
  }
  Continue* Popup() const { return w.world.FindFirst<Continue>(); }
  eng::Object& Part(const std::string& path) const { return w.Find(std::string(kRoot) + "/" + path); }
  std::string Number() const { return Part("Ring/Number").GetComponent<eng::UiText>()->Text(); }
  float Fill() const { return Part("Ring/Fill").GetComponent<eng::UiImage>()->FillAmount(); }
  // Level loads since the popup appeared: each reset builds the level again.
  int Loads() const { return w.data->IndexIngame() - loadsBefore; }
};

TEST(Continue, CountsDownFromFiveAndRestartsTheLevelFromItsFirstWaveAtSevenSeconds) {
  ContinueRun run;
  struct Step {
    double at;  // seconds after the popup appeared
    const char* number;
    float fillMin, fillMax;
  };
  const Step steps[] = {{0.5, "5", 1.0f, 1.2f},  {1.5, "5", 0.88f, 0.92f}, {2.5, "4", 0.68f, 0.72f},
                        {3.5, "3", 0.48f, 0.52f}, {4.5, "2", 0.28f, 0.32f}, {5.5, "1", 0.08f, 0.12f},
                        {6.5, "0", -1.0f, 0.0f},  {6.9, "0", -1.0f, 0.0f}};
  double now = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.at);
    run.w.Play(s.at - now);
    now = s.at;
    ASSERT_NE(run.Popup(), nullptr);
    EXPECT_EQ(run.Number(), s.number);
    EXPECT_GE(run.Fill(), s.fillMin);
    EXPECT_LE(run.Fill(), s.fillMax);
    EXPECT_EQ(run.Loads(), 0);
  }
  run.w.Play(0.2);
  EXPECT_EQ(run.w.data->IndexWave(), 0);
  EXPECT_EQ(run.w.data->IndexLevel(), 3);
  EXPECT_EQ(run.Loads(), 1);
  EXPECT_EQ(run.Popup(), nullptr);
  EXPECT_EQ(run.w.Count("popup", "type", "GAME_OVER"), 0);
}

TEST(Continue, PaysTwoHundredCoinsToReplayTheFailedWaveWhenTheBalanceAllows) {
  struct Case {
    int coins;
    bool offered;
    int after;
  };
  for (Case c : {Case{199, false, 199}, Case{200, true, 0}, Case{450, true, 250}}) {
    SCOPED_TRACE(c.coins);
    ContinueRun run(c.coins);
    EXPECT_EQ(run.Part("ClaimButton").ActiveSelf(), c.offered);
    run.w.Play(3);
    run.w.Tap(std::string(kRoot) + "/ClaimButton");
    run.w.Step();
    EXPECT_EQ(run.w.data->Coin(), c.after);
    EXPECT_EQ(run.Loads(), c.offered ? 1 : 0);
    EXPECT_EQ(run.w.data->IndexWave(), 1);
  }
}

// One choice per popup: the first one decides, the other control does nothing, and the countdown
// no longer restarts the level from its first wave. The advert never decides the free continue.
TEST(Continue, TheFirstChoiceWinsAndResetsOnceAtTheFailedWave) {
  using Action = std::function<void(Continue&)>;
  const Action pay = [](Continue& p) { p.OnClickDecreaseCoin(); };
  const Action free = [](Continue& p) { p.OnClickFree(); };
  struct Case {
    const char* name;
    std::vector<Action> actions;
    float adFill;
    int coins;
    double resetAfter;  // seconds from the choice to the reset
  };
  const Case cases[] = {
      {"advert, then pay", {free, pay}, 1, 200, 3},
      {"advert not loaded, then pay", {free, pay}, 0, 200, 3},
      {"pay, then advert", {pay, free}, 1, 0, 0},
      {"pay twice", {pay, pay}, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContinueRun run(200, c.adFill);
    run.w.Play(2);
    for (const Action& act : c.actions) act(*run.Popup());
    run.w.Play(c.resetAfter - 0.1);
    EXPECT_EQ(run.Loads(), c.resetAfter > 0 ? 0 : 1);
    run.w.Play(8);
    EXPECT_EQ(run.Loads(), 1);
    EXPECT_EQ(run.w.data->Coin(), c.coins);
    EXPECT_EQ(run.w.data->IndexWave(), 1);
  }
}

TEST(Continue, TheAdvertControlOffersARewardedAdvertAndContinuesThreeSecondsLater) {
  ContinueRun run(0);
  const int shownBefore = run.w.Count("ads", "op", "show");
  run.w.Tap(std::string(kRoot) + "/FreeButton");
  EXPECT_EQ(run.w.Count("ads", "op", "show") - shownBefore, 1);
  const float ring = run.Fill();
  run.w.Play(2.9);
  EXPECT_FLOAT_EQ(run.Fill(), ring);  // the ring stopped with the choice
  EXPECT_EQ(run.Loads(), 0);
  run.w.Play(0.2);
  EXPECT_EQ(run.Loads(), 1);
  EXPECT_EQ(run.w.data->IndexWave(), 1);
}

}  // namespace
