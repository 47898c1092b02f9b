#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Gamemanager.h"
#include "game/levels/level10/Wave2.h"
#include "game/levels/level10/Wave3.h"
#include "tests/game/levels/LevelTimings.h"

namespace level10_test {
namespace {

using namespace levels_test;
using Map2::Level10::Wave2;
using Map2::Level10::Wave3;

void Enter(int wave) {
  SelectLevel(10);
  Data::Require().SetIndexWave(wave - 1);
}

// The fixed times of the level: the waits between steps that no move decides.
TEST(Level10, StepsKeepTheirTimes) {
  const std::vector<Timing> table = {
      {1, "pass", "anim Cow butt", 1},
      {1, "pass", "item", 1},
      {1, "pass", "anim Doctor1 fly", 1.3},
      {1, "pass", "active Doctor1 *", 2.3},
      {1, "pass", "anim Boy 0/run", 2.3},
      {1, "pass", "audio ROBOT *", 2.3},
      {1, "pass", "nextwave", 2.3},
      {1, "fail", "anim Doctor1 Catch", 1},
      {1, "fail", "item", 2},
      {1, "fail", "anim Gecko idle", 2},
      {1, "fail", "anim Doctor1 runmachine", 3},
      {1, "fail", "result", 4},
      {2, "pass", "anim Robot2 attack", 0},
      {2, "pass", "anim Boy fall2", 0.5},
      {2, "fail", "anim Monkey turn", 1},
      {2, "fail", "anim Robot2 idle2", 1},
      {2, "fail", "anim Robot1 shoot", 1.3},
      {3, "entry", "anim Robot1 shoot", 0},
      {3, "entry", "audio WALL_FALL *", 0.5},
      {3, "entry", "active Bullet *", 1},
      {3, "pass", "audio WALL_FALL *", 0},
      {3, "pass", "active Bg2 *", 0.7},
      {3, "fail", "audio WALL_FALL *", 0},
  };
  ExpectTimings(10, table, {6, 4 * PlayWorld::kFrame, 30});
}

// Wave 2's pass hands over to wave 3 only when the camera reaches it, and the wave-3 cards come
// once the camera is back with the boy, where the shot's sound is paused.
TEST(Level10, ShotChainPausesTheWallSoundAsTheCardsShow) {
  PlayWorld g;
  Enter(2);
  float cameraGapAtNextWave = -1;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "nextwave")
      cameraGapAtNextWave = PlanarDistance(g.CameraPosition(), g.Level<Wave2>("FlagStopCameraMoveNextWave").Position());
  };
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 30, "cards shown");
  g.Play(0.5);
  const size_t from = g.lines.size();
  g.Tap(true);
  g.RunUntil([&] { return FindStep(g, "cards show", from) < g.lines.size(); }, 20, "wave-3 cards");
  EXPECT_NEAR(cameraGapAtNextWave, 0, kSamePlace);
  const size_t next = FindStep(g, "nextwave", from);
  const size_t pause = FindStep(g, "audio * pause", from);
  const size_t cards = FindStep(g, "cards show", from);
  ASSERT_LT(pause, g.lines.size());
  EXPECT_EQ(g.lines[pause]["clip"], "WALL_FALL");
  EXPECT_EQ(TimeOf(g, pause), TimeOf(g, cards));
  EXPECT_GT(TimeOf(g, cards) - TimeOf(g, next), 4 - kOneFrame) << "4 s of waits, then the pan back";
}

// Wave 3's pass reveals the result only once the mole is back at the boy, and the popup comes
// when the camera has followed the flying dinosaur.
TEST(Level10, MoleComesBackBeforeTheResult) {
  PlayWorld g;
  Enter(3);
  float moleGapAtItem = -1, cameraGapAtResult = -1;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "item") moleGapAtItem = Gap<Wave3>(g, "Mole", "Boy");
    if (line["ev"] == "result")
      cameraGapAtResult = PlanarDistance(g.CameraPosition(), g.Level<Wave3>("FlagStopCameraMoveWithDino3").Position());
  };
  PlayAnswer(g, true, 30);
  EXPECT_NEAR(moleGapAtItem, 0, kSamePlace);
  EXPECT_NEAR(cameraGapAtResult, 0, kSamePlace);
}

// The robots' loop is never stopped by the level's sequences; it ends with the level.
TEST(Level10, RobotLoopEndsWithTheLevel) {
  PlayWorld g;
  Enter(2);
  PlayAnswer(g, false, 30);
  const Fields play = g.First("audio", "clip", "ROBOT");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play["loop"], true);
  size_t stops = 0;
  for (const Fields& a : g.Events("audio")) stops += a["clip"] == "ROBOT" && a["op"] == "stop";
  EXPECT_EQ(stops, 0u) << "still playing at the popup";
  const size_t before = g.lines.size();
  Gamemanager::Require().DestroyCurrentLevel();
  g.Play(0.1);
  EXPECT_LT(FindStep(g, "audio ROBOT *", before), g.lines.size());
  EXPECT_EQ(g.lines[FindStep(g, "audio ROBOT *", before)]["op"], "stop");
}

}  // namespace
}  // namespace level10_test
