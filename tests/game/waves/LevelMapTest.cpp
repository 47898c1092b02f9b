#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/Gamemanager.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

TEST(LevelMap, BreathesOnCreationWhenTheEntryWavesFlagIsSet) {
  struct Case {
    int wave;
    const char* cleared;  // breathing flag cleared in the template, or nullptr
    bool breathes;
  };
  const Case cases[] = {
      {0, nullptr, true},
      {1, "isBreathingWave2", false},
      {0, "isBreathingWave2", true},
      {2, "isBreathingWave3", false},
      {2, "isBreathingWave1", true},
      {0, "isBreathingWave1", false},
  };
  for (const Case& c : cases) {
    GameFixture f(GameJson(true, {3}));
    Json flags = {{"type", "TestLevel"}};  // a subclass binds the base's fields as its own
    if (c.cleared) flags[c.cleared] = false;
    f.WriteLevel(0, 3, flags);
    f.StartGame(0, c.wave);
    const auto audio = f.Audio();
    EXPECT_EQ(std::count(audio.begin(), audio.end(), "play BREATHING"), c.breathes ? 1 : 0)
        << c.wave << " " << (c.cleared ? c.cleared : "-");
  }
}

TEST(LevelMap, LevelDataListingMoreWavesThanItsLevelFailsTheContentCheck) {
  GameFixture f(GameJson(true, {3}));
  f.WriteLevel(0, 1);  // the level data says 3 waves, the template holds 1
  f.Boot();            // the map is read before the check, which must still see it
  try {
    f.content->ValidateAll();
    ADD_FAILURE() << "the level data was accepted";
  } catch (const eng::ContentError& e) {
    EXPECT_EQ(e.pointer, "/listMap/0/listLevel/0/listWave") << e.what();
    EXPECT_EQ(e.message, "lists 3 waves; its level level/0 has 1");
  }
}

}  // namespace
}  // namespace game_test
