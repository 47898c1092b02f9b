#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioController.h"
#include "game/core/Gamemanager.h"
#include "tests/game/levels/LevelRun.h"

namespace levels_test {
namespace {

using AUDIOS = Const::Common::AUDIOS;

bool Playing(AUDIOS member) { return AudioController::Require().Source(member).IsPlaying(); }

// Level 4 starts the robot's noise as a loop; leaving the level for the next one or for the menu
// ends it, while what the next place plays itself plays on.
TEST(LevelLoops, ALevelsLoopEndsWithTheLevelAndTheNextPlacesSoundsPlayOn) {
  for (bool toMenu : {false, true}) {
    SCOPED_TRACE(toMenu ? "to the menu" : "to Level 5");
    PlayWorld g;
    OpenLevel(g, 4);
    PlayAnswer(g, true, 30);
    ASSERT_TRUE(Playing(AUDIOS::ROBOT));
    if (toMenu)
      g.world.LoadScene("Menu");
    else
      Gamemanager::Require().NextLevel();
    g.Play(2.5);  // the menu switches its music after 2 s
    EXPECT_FALSE(Playing(AUDIOS::ROBOT));
    int robotStops = 0;
    for (const Fields& audio : g.Events("audio")) robotStops += audio["op"] == "stop" && audio["clip"] == "ROBOT";
    EXPECT_EQ(robotStops, 1);
    if (toMenu) {
      EXPECT_TRUE(Playing(AUDIOS::UI_BACKGROUND)) << "music belongs to no level";
    } else {
      EXPECT_TRUE(Playing(AUDIOS::BREATHING)) << "Level 5's own breathing loop";
      EXPECT_TRUE(Playing(AUDIOS::IN_GAME_BACKGROUND)) << "music belongs to no level";
    }
  }
}

}  // namespace
}  // namespace levels_test
