#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/Gamemanager.h"
#include "game/levels/level10/Wave2.h"
#include "game/levels/level10/Wave3.h"
#include "tests/game/levels/LevelRun.h"

namespace level10_test {
namespace {

using namespace levels_test;
using Map2::Level10::Wave2;
using Map2::Level10::Wave3;

void Enter(int wave) {
  SelectLevel(10);
  Data::Require().SetIndexWave(wave - 1);
}

// The first line at or after `from` of `ev` whose `key` is `value` (any line of `ev` for an empty
// key); the line count when there is none.
size_t Find(const LevelWorld& g, size_t from, const std::string& ev, const std::string& key = "",
            const std::string& value = "") {
  for (size_t i = from; i < g.lines.size(); ++i) {
    const auto& l = g.lines[i];
    if (l["ev"] != ev) continue;
    if (key.empty()) return i;
    const std::string got = key == "anim" ? l["object"].get<std::string>() + " " + l["name"].get<std::string>()
                                          : l.contains(key) ? l[key].dump() : "";
    if (got == value) return i;
  }
  return g.lines.size();
}

struct Step {
  int wave;
  int answer;  // 1 pass, 0 fail, -1 the introduction (timed from the level's creation)
  const char* ev;
  const char* key;  // "anim" for "object name", or a field of the line
  const char* value;
  double at;  // seconds after the tap, or after the entry
};

// The fixed times of the level: the waits between steps that no move decides.
TEST(Level10, StepsKeepTheirTimes) {
  const std::vector<Step> steps = {
      {1, 1, "anim", "anim", "Cow butt", 1},
      {1, 1, "item", "", "", 1},
      {1, 1, "anim", "anim", "Doctor1 fly", 1.3},
      {1, 1, "active", "object", "\"Doctor1\"", 2.3},
      {1, 1, "anim", "anim", "Boy 0/run", 2.3},
      {1, 1, "audio", "clip", "\"ROBOT\"", 2.3},
      {1, 1, "nextwave", "", "", 2.3},
      {1, 0, "anim", "anim", "Doctor1 Catch", 1},
      {1, 0, "item", "", "", 2},
      {1, 0, "anim", "anim", "Gecko idle", 2},
      {1, 0, "anim", "anim", "Doctor1 runmachine", 3},
      {1, 0, "result", "", "", 4},
      {2, 1, "anim", "anim", "Robot2 attack", 0},
      {2, 1, "anim", "anim", "Boy fall2", 0.5},
      {2, 0, "anim", "anim", "Monkey turn", 1},
      {2, 0, "anim", "anim", "Robot2 idle2", 1},
      {2, 0, "anim", "anim", "Robot1 shoot", 1.3},
      {3, -1, "anim", "anim", "Robot1 shoot", 0},
      {3, -1, "audio", "clip", "\"WALL_FALL\"", 0.5},
      {3, -1, "active", "object", "\"Bullet\"", 1},
      {3, 1, "audio", "clip", "\"WALL_FALL\"", 0},
      {3, 1, "active", "object", "\"Bg2\"", 0.7},
      {3, 0, "audio", "clip", "\"WALL_FALL\"", 0},
  };
  for (int wave = 1; wave <= 3; ++wave)
    for (bool pass : {true, false}) {
      SCOPED_TRACE(std::to_string(wave) + (pass ? " pass" : " fail"));
      LevelWorld g;
      Enter(wave);
      g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 30, "cards shown");
      g.Play(0.5);
      const size_t from = g.lines.size();
      g.Tap(pass);
      g.Play(6);
      const size_t tap = Find(g, from, "cards", "op", "\"tap\"");
      ASSERT_LT(tap, g.lines.size());
      const size_t entry = Find(g, 0, "level");
      ASSERT_LT(entry, g.lines.size());
      for (const Step& s : steps) {
        if (s.wave != wave || (s.answer >= 0 && s.answer != pass) || (s.answer < 0 && !pass)) continue;
        SCOPED_TRACE(std::string(s.ev) + " " + s.value);
        const size_t start = s.answer < 0 ? entry : tap;
        const size_t line = Find(g, start, s.ev, s.key, s.value);
        ASSERT_LT(line, g.lines.size());
        EXPECT_NEAR(TimeOf(g, line) - TimeOf(g, start), s.at, 4 * LevelWorld::kFrame);
      }
      EXPECT_EQ(g.Count("ended"), 0);
    }
}

// Wave 2's pass hands over to wave 3 only when the camera reaches it, and the wave-3 cards come
// once the camera is back with the boy, where the shot's sound is paused.
TEST(Level10, ShotChainPausesTheWallSoundAsTheCardsShow) {
  LevelWorld g;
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
  g.RunUntil([&] { return Find(g, from, "cards", "op", "\"show\"") < g.lines.size(); }, 20, "wave-3 cards");
  EXPECT_NEAR(cameraGapAtNextWave, 0, kSamePlace);
  const size_t next = Find(g, from, "nextwave");
  const size_t pause = Find(g, from, "audio", "op", "\"pause\"");
  const size_t cards = Find(g, from, "cards", "op", "\"show\"");
  ASSERT_LT(pause, g.lines.size());
  EXPECT_EQ(g.lines[pause]["clip"], "WALL_FALL");
  EXPECT_EQ(TimeOf(g, pause), TimeOf(g, cards));
  EXPECT_GT(TimeOf(g, cards) - TimeOf(g, next), 4 - kOneFrame) << "4 s of waits, then the pan back";
}

// Wave 3's pass reveals the result only once the mole is back at the boy, and the popup comes
// when the camera has followed the flying dinosaur.
TEST(Level10, MoleComesBackBeforeTheResult) {
  LevelWorld g;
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
  LevelWorld g;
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
  EXPECT_LT(Find(g, before, "audio", "clip", "\"ROBOT\""), g.lines.size());
  EXPECT_EQ(g.lines[Find(g, before, "audio", "clip", "\"ROBOT\"")]["op"], "stop");
}

}  // namespace
}  // namespace level10_test
