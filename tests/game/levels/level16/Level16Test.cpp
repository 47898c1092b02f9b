#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "game/core/Gamemanager.h"
#include "game/levels/level16/Wave1.h"
#include "game/levels/level16/WaveDemo.h"
#include "game/waves/CameraShake.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelTimings.h"
#include "tests/game/PlayWorld.h"

namespace level16_test {
namespace {

using namespace levels_test;

constexpr int kLevel = 16;
constexpr double kToCards = 10;
constexpr double kPlay = 8;

// The fixed waits of each sequence; the bird's fall is timed from its "roi".
TEST(Level16, SequencesKeepTheirWaits) {
  const char* birdFalls = "anim * roi";
  const std::vector<Timing> timings = {
      {1, "pass", "active Collider1 *", 0},
      {1, "pass", "active Hippo *", 0},
      {1, "pass", "item", 1},
      {1, "pass", "anim * animation", 1},
      {1, "pass", "active StoneBreak *", 1.3},
      {1, "pass", "nextwave", 2.3},
      {1, "pass", "anim * 0/run", 2.3},
      {1, "fail", "active Cow *", 0},
      {1, "fail", "anim * butt2", 0},
      {1, "fail", "item", 0.5},
      {1, "fail", "anim * crazy", 0.5},
      {1, "fail", "result", 2.5},
      {2, "pass", "active Mole *", 0},
      {2, "pass", "active Pit *", 0},
      {2, "pass", "gravity Stone4", 0},
      {2, "fail", "active Cheetah *", 0},
      {2, "fail", "gravity Stone4", 0},
      {2, "fail", "anim * jump", 0},
      {2, "fail", "item", 1},
      {2, "fail", "anim * die", 1},
      {2, "fail", "result", 3},
      {3, "pass", "active Eagle *", 0},
      {3, "pass", "item", 1},
      {3, "fail", "active Bird *", 0},
      {3, "fail", "active Wind *", 0.5},
      {3, "fail", "result", 1, birdFalls},
  };
  ExpectTimings(kLevel, timings, {kPlay, kOneFrame, kToCards});
}

bool Shaking(const PlayWorld& g) { return g.world.FindFirst<CameraShake>()->IsShaking(); }

// The rumble: wave 1 plays the mountain sound and shakes the camera, and a wrong answer leaves it
// shaking; entered at wave 2 there is neither, and the stones fall when the boy arrives. The sound
// stops only when the boy reaches wave 3 after the mole.
TEST(Level16, TheMountainRumblesUntilTheMoleHasPassed) {
  {
    // Read before the game over reloads the level (5.5 s after the tap), whose wave 1 shakes anew.
    PlayWorld g;
    Answer(g, kLevel, 1, false, 4, kToCards);
    EXPECT_NE(g.First("audio", "clip", "MOUNTAIN"), nullptr);
    EXPECT_TRUE(Shaking(g));
    EXPECT_EQ(g.Count("popup"), 1);
    EXPECT_EQ(g.Count("level"), 1);
  }
  PlayWorld g;
  ToCards(g, kLevel, 2, kToCards);
  EXPECT_EQ(g.First("audio", "clip", "MOUNTAIN"), nullptr);
  EXPECT_FALSE(Shaking(g));
  g.Play(1);
  for (const char* stone : {"Stone1", "Stone2", "Stone3"})
    EXPECT_NE(g.First("gravity", "object", stone), nullptr) << stone;
  g.Tap(true);
  g.Play(6);
  std::vector<size_t> stops;
  for (size_t i = 0; i < g.lines.size(); ++i)
    if (g.lines[i]["ev"] == "audio" && g.lines[i]["op"] == "stop" && g.lines[i]["clip"] == "MOUNTAIN")
      stops.push_back(i);
  ASSERT_EQ(stops.size(), 1u);
  const size_t fell = FindStep(g, "anim * 6/nga", 0);
  ASSERT_LT(fell, g.lines.size());
  EXPECT_EQ(g.lines[stops[0]]["f"], g.lines[fell]["f"]);
}

// Wave 3's fail shows the result without a mark or the fail sound.
TEST(Level16, SmallBirdFailsWithoutAMark) {
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 3, false, kPlay, kToCards);
  EXPECT_EQ(FindLine(g, "item", "", tap), g.lines.size());
  EXPECT_EQ(FindStep(g, "audio FAIL_CHOOSE1 *", tap), g.lines.size());
  EXPECT_EQ(g.Count("popup"), 1);
}

// WaveDemo on its own, in a level of its own at wave 1's place: the boy runs in, the cards show,
// and an answer only turns him, silently, with nothing revealed or ended.
TEST(Level16, WaveDemoPlaysTheChoiceWithoutConsequences) {
  for (const bool pass : {true, false}) {
    SCOPED_TRACE(pass ? "pass" : "fail");
    PlayWorld g;
    SelectLevel(kLevel);
    g.Play(0.02);
    // Level 16's own wave 1 shook the camera before it went; a shaking camera never ends a move.
    Gamemanager::Require().DestroyCurrentLevel();
    g.world.FindFirst<CameraShake>()->StopShake();
    g.Play(0.02);
    g.content->Instantiate(g.world, g.content->GetTemplate("demo/Level16WaveDemo"));
    const size_t start = g.lines.size();
    g.RunUntil([&] { return FindLine(g, "cards", "show", start) < g.lines.size(); }, 5, "demo cards");
    const size_t answer = g.lines.size();
    auto& demo = g.Wave<Map2::Level16::WaveDemo>();
    pass ? demo.OnPass() : demo.OnFail();
    g.Play(3);
    EXPECT_EQ(Animations(g, start).back(), "Boy 0/afraid");
    EXPECT_TRUE(g.Level<Map2::Level16::WaveDemo>(pass ? "Hippo" : "Cow").ActiveSelf());
    EXPECT_FALSE(g.Level<Map2::Level16::WaveDemo>("Boy").ActiveSelf());
    EXPECT_LT(FindLine(g, "smoke", "", answer), g.lines.size());
    EXPECT_EQ(FindStep(g, "audio TRANSFIGURE *", answer), g.lines.size());
    for (const char* ev : {"item", "result", "nextwave", "popup"})
      EXPECT_EQ(FindLine(g, ev, "", answer), g.lines.size()) << ev;
  }
}

}  // namespace
}  // namespace level16_test
