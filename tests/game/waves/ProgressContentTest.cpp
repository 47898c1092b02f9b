#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiImage.h"
#include "game/core/Data.h"
#include "game/waves/ProgressBarController.h"
#include "tests/game/PlayWorld.h"

namespace game_test {
namespace {

// The one bar of the shipped content builds a mark per wave of whichever level it serves, in a
// row centred under the bar, each mark showing its picture through a UiImage.
TEST(ProgressContent, EveryLevelsBarHasOneMarkPerWave) {
  PlayWorld g;
  const MapData& map = *Data::Require().CurrentMapData();
  for (size_t i = 0; i < map.listLevel.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    Data::Require().SetIndexLevel(static_cast<int>(i));
    Data::Require().SetIndexWave(0);
    g.world.LoadSceneNow("Game");
    g.Frames(1);
    const eng::Object* bar = ProgressBarController::Require().CurrentProgressBar();
    ASSERT_NE(bar, nullptr);
    const auto& marks = bar->FindChild("Marks")->Children();
    const size_t waves = map.listLevel[i].listWave.size();
    ASSERT_EQ(marks.size(), waves);
    float sum = 0;
    for (size_t m = 0; m < waves; ++m) {
      EXPECT_NE(marks[m]->FindChild("Picture")->GetComponent<eng::UiImage>(), nullptr);
      if (m > 0) {
        EXPECT_FLOAT_EQ(marks[m]->LocalPosition().x - marks[m - 1]->LocalPosition().x, 150);
      }
      sum += marks[m]->LocalPosition().x;
    }
    EXPECT_FLOAT_EQ(sum, 0);  // centred
  }
}

}  // namespace
}  // namespace game_test
