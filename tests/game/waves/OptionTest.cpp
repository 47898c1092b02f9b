/*
 * Plays one-wave games and checks the pair of answer cards: where they stand, whether they swap,
 * which tap counts and when they show. StartGame brings the cards in, Tap presses a side, and the
 * tests read positions, active flags and the "cards" and "wave" events. OptionController holds the
 * current pair and replaces or destroys it, while Option keeps the state of that pair.
 */
#include <gtest/gtest.h>

#include "game/waves/Option.h"
#include "game/waves/OptionController.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

using Const::Common;

bool Near(eng::Vec3 a, eng::Vec3 b) { return eng::Distance(a, b) < 1e-3f; }

// One level of one wave whose script records the answer and does nothing else, so the cards
// stay on screen after a tap.
GameFixture& Quiet(GameFixture& f) {
  f.WriteLevel(0, 1, Json::object(), {{"react", false}});
  // Returned so that StartGame can follow in the same expression; the level has to be written
  // before the game starts.
  return f;
}

TEST(Option, SwapsAlwaysWithIsSwapNeverWithBothClearAndLiftsBothCards) {
  struct Case {
    bool isSwap, isRandomSwap;
  };
  // isSwap wins over isRandomSwap, whatever the seed. Random swap alone is left out because its
  // result depends on the seed.
  for (Case c : {Case{true, false}, Case{true, true}, Case{false, false}}) {
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
      GameFixture f(GameJson(true, {1}), seed);
      f.WriteCards({{"isSwap", c.isSwap}, {"isRandomSwap", c.isRandomSwap}, {"offsetBottom", 150}});
      f.StartGame();
      const Option& cards = f.Cards();
      const bool swapped = c.isSwap;
      // Cards start at height 300 and rise by offsetBottom, 300 + 150 = 450. A swap trades only
      // the x values 300 and 780.
      EXPECT_TRUE(Near(cards.OptionLeft()->Position(), {swapped ? 780.0f : 300.0f, 450, 0}))
          << c.isSwap << seed;
      EXPECT_TRUE(Near(cards.OptionRight()->Position(), {swapped ? 300.0f : 780.0f, 450, 0}))
          << c.isSwap << seed;
      EXPECT_EQ(cards.Card(true), cards.OptionLeft().get());  // a swap moves whole cards
      EXPECT_EQ(cards.Card(false), cards.OptionRight().get());
      auto init = f.Events("cards");
      ASSERT_FALSE(init.empty());
      EXPECT_EQ(init.back()["op"], "init");
      EXPECT_EQ(init.back()["swapped"], swapped);
    }
  }
}

TEST(Option, RandomSwapTradesPlacesInAboutHalfOfTheSeeds) {
  GameFixture f(GameJson(true, {1}));
  f.Boot();
  int swapped = 0;
  const int kSeeds = 200;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    // Seeding has to come before the spawn and the step, by the end of which the cards have chosen
    // their places.
    f.world.random().Seed(static_cast<uint32_t>(seed));
    eng::Object& cards = f.Spawn("cards");
    f.Step();
    if (cards.GetComponent<Option>()->OptionLeft()->Position().x > 500) ++swapped;
    f.world.Destroy(cards);
  }
  // The limits are 70 and 130 swaps out of 200. A fair choice gives 100 with a standard deviation
  // of about 7, and fixed seeds make the result repeatable.
  EXPECT_GT(swapped, kSeeds * 35 / 100);
  EXPECT_LT(swapped, kSeeds * 65 / 100);
}

TEST(Option, OnlyTheFirstTapCountsAndShowsItsOverlay) {
  for (bool firstPass : {true, false}) {
    GameFixture f(GameJson(true, {1}));
    Quiet(f).StartGame();
    // PASS is also the state of untapped cards, so the state alone does not tell whether an answer
    // was given.
    EXPECT_EQ(OptionController::Require().GetState(), Common::WAVE_STATE::PASS);  // before any tap
    f.Tap(firstPass);
    f.Tap(!firstPass);
    f.Tap(firstPass);
    auto waves = f.Events("wave");
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]["answer"], firstPass ? "pass" : "fail");
    const Option& cards = f.Cards();
    EXPECT_EQ(cards.State(), firstPass ? Common::WAVE_STATE::PASS : Common::WAVE_STATE::FAIL);
    eng::Object& root = cards.object();
    EXPECT_EQ(root.FindDescendant("Left/PassOverlay")->ActiveSelf(), firstPass);
    EXPECT_EQ(root.FindDescendant("Right/FailOverlay")->ActiveSelf(), !firstPass);
    EXPECT_FALSE(root.FindDescendant("Left/PassResult")->ActiveSelf());  // only ShowItem reveals
    int taps = 0;
    for (const auto& e : f.Events("cards")) taps += e["op"] == "tap";
    EXPECT_EQ(taps, 1);
  }
}

TEST(Option, ATapArgumentThatIsNotABoolIsRefused) {
  GameFixture f(GameJson(true, {1}));
  Quiet(f).StartGame();
  // The int 1 is not converted to true, and the refused call leaves the pair untapped.
  EXPECT_THROW(f.Cards().Call("OnClickOption", 1), std::invalid_argument);
  EXPECT_FALSE(f.Cards().IsClicked());
}

TEST(Option, CardsHiddenOnLoadSwapAndLiftOnlyWhenFirstShown) {
  Json game = GameJson(true, {1});
  game["listMap"][0]["listLevel"][0]["listWave"][0]["hideOptionOnLoad"] = true;
  GameFixture f(game);
  f.WriteCards({{"isSwap", true}});
  f.StartGame();
  const Option& cards = f.Cards();
  EXPECT_FALSE(cards.object().ActiveSelf());
  // Hidden cards have not been set up yet, so the left one keeps its starting place although
  // isSwap is set. Showing them moves it from (300, 300) to (780, 500), swap and lift together.
  EXPECT_TRUE(Near(cards.OptionLeft()->Position(), {300, 300, 0}));
  OptionController::Require().SetActive(true);
  f.Step();
  EXPECT_TRUE(Near(cards.OptionLeft()->Position(), {780, 500, 0}));
  std::vector<std::string> ops;
  for (const auto& e : f.Events("cards")) ops.push_back(e["op"]);
  EXPECT_EQ(ops, (std::vector<std::string>{"hide", "show", "init"}));
}

TEST(OptionController, InitDestroysThePreviousCardsEvenUntappedAndNoCardsMeansNoOp) {
  GameFixture f(GameJson(true, {1}));
  f.StartGame();
  OptionController& controller = OptionController::Require();
  // A Ref turns empty once its object is destroyed, which makes it possible to test for the old
  // cards afterwards.
  eng::Ref<eng::Object> first = controller.CurrentOption();
  controller.Init(f.Spawn("cards"));
  f.Step();
  EXPECT_FALSE(first);
  ASSERT_NE(controller.CurrentOption(), nullptr);
  controller.Destroy();
  f.Step();
  EXPECT_EQ(controller.CurrentOption(), nullptr);
  controller.SetActive(true);  // nothing to show
  // SetActive accepts that there are no cards, but GetState has no state to return and throws.
  EXPECT_THROW(controller.GetState(), std::logic_error);
}

}  // namespace
}  // namespace game_test
