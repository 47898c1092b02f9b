#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiText.h"
#include "game/const/Common.h"
#include "game/core/Data.h"
#include "game/core/MapData.h"
#include "game/popups/GameOver.h"
#include "game/popups/PopupController.h"
#include "game/waves/Option.h"
#include "game/waves/OptionController.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/PlayWorld.h"

// After a wrong answer in a level's first wave the game-over popup shows the picture and name of
// the card that would have saved the boy, in every level.
namespace {

using levels_test::FindCardsUp;
using levels_test::PlayWorld;

// The name written on a card picture (its "Name" label), or "" when it has none.
std::string PictureName(const eng::Object* picture) {
  const eng::Object* label = picture ? picture->FindChild("Name") : nullptr;
  const eng::UiText* text = label ? label->GetComponent<eng::UiText>() : nullptr;
  return text ? text->Text() : "";
}

std::string CardName(const Option& option, bool pass) {
  const eng::Object* slot = option.Card(pass)->FindChild("Picture");
  return slot && !slot->Children().empty() ? PictureName(slot->Children().front().get()) : "";
}

TEST(GameOverHint, ShowsThePictureAndNameOfTheCardThatWouldHaveSavedTheBoyInEveryLevel) {
  int levels = 0;
  {
    PlayWorld probe;
    levels = static_cast<int>(Data::Require().CurrentMapData()->listLevel.size());
  }
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    PlayWorld g;
    levels_test::SelectLevel(level);
    g.RunUntil([&] { return FindCardsUp(g) < g.lines.size(); }, 60, "cards");
    const Option& option = *OptionController::Require().CurrentOption()->GetComponent<Option>();
    const std::string pass = CardName(option, true), fail = CardName(option, false);
    ASSERT_FALSE(pass.empty());
    ASSERT_NE(pass, fail);
    g.Play(0.5);
    g.Tap(false);
    g.RunUntilEvent("popup", 30);
    ASSERT_NE(g.First("popup", "type", "GAME_OVER"), nullptr);
    const eng::Object* hint = g.world.FindFirst<GameOver>()->object().FindChild("Hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->ActiveInHierarchy());
    const eng::Object* shown = hint->FindDescendant("Card/Picture");
    ASSERT_TRUE(shown && shown->Children().size() == 1u);
    EXPECT_EQ(PictureName(shown->Children().front().get()), pass);
  }
}

// No cards to take the picture from (a level built without them): the popup opens without a hint.
TEST(GameOverHint, WithoutCardsThePopupShowsNoHint) {
  PlayWorld g;
  g.Play(0.5);
  OptionController::Require().Destroy();
  g.Play(PlayWorld::kFrame);
  PopupController::Require().Init(Const::Common::POPUP::GAME_OVER);
  g.Play(0.1);
  EXPECT_EQ(g.Events("error"), std::vector<eng::Trace::Fields>{});
  const eng::Object* hint = g.world.FindFirst<GameOver>()->object().FindChild("Hint");
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->ActiveInHierarchy());
  EXPECT_TRUE(hint->FindDescendant("Card/Picture")->Children().empty());
}

}  // namespace
