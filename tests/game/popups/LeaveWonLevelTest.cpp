#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/Setup.h"
#include "engine/ui/UiText.h"
#include "game/core/Data.h"
#include "tests/game/PlayWorld.h"

// A won level is never lost: whichever way the player leaves the level-complete popup, and
// however soon, the store ends with the next level, the highest level reached and the reward,
// each counted once.
namespace {

using game_test::PlayWorld;

void TapObject(PlayWorld& g, const std::string& path) {
  eng::Object* o = g.world.Find(path);
  ASSERT_NE(o, nullptr) << path;
  g.ui->Click({o->Position().x, o->Position().y});
  g.Play(PlayWorld::kFrame);
}

void Back(PlayWorld& g) {
  ASSERT_TRUE(app::DefaultSetup().back(g.world));
  g.Play(PlayWorld::kFrame);
}

TEST(LeaveWonLevel, EveryWayOutStoresTheAdvanceAndTheRewardOnce) {
  using Leave = std::function<void(PlayWorld&)>;
  struct Exit {
    const char* name;
    Leave leave;
    int coins;
  };
  const Leave none = [](PlayWorld&) {};
  const Exit exits[] = {
      // Shown from 2 s on: at 0.5 s the tap finds nothing, and the run ends with the popup up.
      {"continue", [](PlayWorld& g) { TapObject(g, "CompletePopup/Front/TapToContinueButton"); }, 50},
      {"claim", [](PlayWorld& g) { TapObject(g, "CompletePopup/Front/ClaimButton"); }, 300},
      {"the popup's menu", [](PlayWorld& g) { TapObject(g, "CompletePopup/Front/MenuButton"); }, 50},
      {"back key, then menu",
       [](PlayWorld& g) {
         Back(g);
         TapObject(g, "Pause/Panel/MenuButton");
       },
       50},
      {"pause control, then menu",
       [](PlayWorld& g) {
         TapObject(g, "Pause/PauseButton");
         TapObject(g, "Pause/Panel/MenuButton");
       },
       50},
      // The window closed or a stop signal: the frame loop ends and the world is torn down.
      {"the run ends", none, 50},
  };
  for (const Exit& exit : exits)
    for (double at : {0.5, 3.0}) {
      SCOPED_TRACE(std::string(exit.name) + " at " + std::to_string(at) + " s");
      std::map<std::string, int> stored;  // outlives the world, whose teardown may still write
      auto g = std::make_unique<PlayWorld>();
      g->onEvent = [&stored](const eng::Trace::Fields& line) {
        if (line["ev"] == "store") stored[line["key"]] = line["value"];
      };
      Data::Require().SetIndexLevel(2);  // Level 3, one wave
      Data::Require().SetIndexWave(0);
      g->RunUntil([&] { return g->Count("cards") > 0 && g->First("cards", "op", "show") != nullptr; }, 60, "cards");
      g->Play(0.5);
      g->Tap(true);
      g->RunUntilEvent("popup", 60);
      g->Play(at);
      exit.leave(*g);
      g->Play(8);  // a claim moves on 3 s after its advert has closed by itself
      g.reset();
      EXPECT_EQ(stored["INDEX_LEVEL"], 3);
      EXPECT_EQ(stored["INDEX_PASSED"], 3);
      EXPECT_EQ(stored["INDEX_WAVE"], 0);
      EXPECT_EQ(stored["COIN"], exit.coins);
    }
}

// Winning the map's last level shows the ending, then Level 1; the highest level reached goes
// past the last one, so the grid can mark every level done.
TEST(LeaveWonLevel, TheLastLevelShowsTheEndingThenTheMapStartsAgain) {
  PlayWorld g;
  Data::Require().SetIndexLevel(19);
  Data::Require().SetIndexWave(2);  // its last wave
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 60, "cards");
  g.Play(0.5);
  g.Tap(true);
  g.RunUntilEvent("popup", 60);
  EXPECT_EQ(Data::Require().IndexPassed(), 20);
  g.Play(2.1);
  TapObject(g, "CompletePopup/Front/TapToContinueButton");
  ASSERT_NE(g.world.Find("CompletePopup/Front/Ending"), nullptr);
  EXPECT_TRUE(g.world.Find("CompletePopup/Front/Ending")->ActiveInHierarchy());
  EXPECT_EQ(g.world.Find("CompletePopup/Front/Ending/Coins")->GetComponent<eng::UiText>()->Text(),
            std::to_string(Data::Require().Coin()) + " coins collected");
  const int levelsBefore = g.Count("level");
  g.Play(3.5);
  EXPECT_EQ(g.Count("level"), levelsBefore) << "the ending is still up";
  g.Play(1);
  EXPECT_EQ(g.Count("level"), levelsBefore + 1);
  EXPECT_EQ(Data::Require().IndexLevel(), 0);
  EXPECT_EQ(Data::Require().IndexPassed(), 20);
}

}  // namespace
