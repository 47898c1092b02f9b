#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/waves/OptionController.h"
#include "tests/game/levels/LevelRun.h"

// A tap in the first frames after a level is (re)built must not reach its cards before the wave's
// start-up has had the chance to hide them: start-ups run before a frame's input.
namespace levels_test {
namespace {

using Fields = eng::Trace::Fields;

// Taps the pass card's place before each of the next `frames` frames (when cards exist); the
// number of taps the cards answered.
int CardTapsThrough(PlayWorld& g, int frames) {
  const size_t from = g.lines.size();
  for (int i = 0; i < frames; ++i) {
    const OptionController* options = OptionController::Instance();
    if (options && options->CurrentOption()) g.Tap(true);
    g.Play(PlayWorld::kFrame);
  }
  int taps = 0;
  for (size_t i = from; i < g.lines.size(); ++i) taps += g.lines[i]["ev"] == "cards" && g.lines[i]["op"] == "tap";
  return taps;
}

// Fails the level's first wave and waits for the game over to rebuild it.
void FailAndWaitForTheRestart(PlayWorld& g) {
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 60, "cards shown");
  g.Play(0.5);
  g.Tap(false);
  g.RunUntil([&] { return g.First("popup", "type", "GAME_OVER") != nullptr; }, 30, "the game over");
  const int loads = g.Count("level");
  g.RunUntil([&] { return g.Count("level") > loads; }, 10, "the level rebuilt");
}

TEST(FirstFrames, TapsAfterALoadNeverReachTheCards) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    PlayWorld g;
    if (level != 1) OpenLevel(g, level);
    EXPECT_EQ(CardTapsThrough(g, 4), 0);
    EXPECT_EQ(g.First("cards", "op", "show"), nullptr) << "the opening still runs";
  }
}

TEST(FirstFrames, TapsAfterARestartReachTheCardsOnlyWhereTheWaveLeavesThemUp) {
  {
    // Level 2 hides its cards again for its opening.
    PlayWorld g;
    OpenLevel(g, 2);
    FailAndWaitForTheRestart(g);
    EXPECT_EQ(CardTapsThrough(g, 3), 0);
  }
  {
    // Level 1's replay after a game over skips the opening and leaves the cards up.
    PlayWorld g;
    FailAndWaitForTheRestart(g);
    EXPECT_EQ(CardTapsThrough(g, 3), 1);
  }
}

TEST(FirstFrames, TapsAfterAContinueNeverReachTheCards) {
  PlayWorld g;
  const auto& levels = Data::Require().CurrentMapData()->listLevel;
  size_t level = 0;
  while (level < levels.size() && levels[level].listWave.size() < 2) ++level;
  if (level == levels.size()) GTEST_SKIP() << "no level has a second wave to continue at";
  OpenLevel(g, static_cast<int>(level) + 1);
  // A paid continue rebuilds the level at the wave it was failed at.
  Data::Require().SetIndexWave(1);
  Gamemanager::Require().ResetLevel();
  g.Play(0);
  EXPECT_EQ(CardTapsThrough(g, 3), 0);
}

}  // namespace
}  // namespace levels_test
