#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level07/Wave1.h"
#include "game/levels/level07/Wave2.h"
#include "engine/render/Camera.h"
#include "game/core/Gamemanager.h"
#include "game/waves/CameraShake.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelTimings.h"
#include "tests/game/PlayWorld.h"

namespace level07_test {
namespace {

using namespace levels_test;

constexpr int kLevel = 7;
// Long enough for wave 1's pass to reach the wave 2 cards.
constexpr double kPlay = 13;

// The fixed waits of each sequence, from the tap or from the step that starts them.
TEST(Level7, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, "pass", "active Dino *", 0},
      {1, "pass", "camera amount", 0.5},
      {1, "pass", "anim * attack", 0.5},
      {1, "pass", "camera shake", 0.5},
      {1, "pass", "camera stop", 2},
      {1, "pass", "item", 2},
      {1, "pass", "gravity Door", 2},
      {1, "pass", "active Boy true", 3},
      {1, "pass", "anim * 0/jump", 3.6},
      {1, "pass", "anim * creep", 0, "nextwave"},
      {1, "pass", "anim * creepsmoke", 2, "nextwave"},
      {1, "pass", "active SmokeFire *", 2, "nextwave"},
      {1, "fail", "active Bat *", 0},
      {1, "fail", "gravity Bat", 0, "item"},
      {1, "fail", "result", 2, "item"},
      {2, "entry", "anim * creep", 0},
      {2, "entry", "anim * creepsmoke", 2},
      {2, "entry", "active SmokeFire *", 2},
      {2, "pass", "active Cockroach *", 0},
      {2, "pass", "item", 0.5},
      {2, "fail", "active Mouse *", 0},
      {2, "fail", "anim * walk", 0.5},
      {2, "fail", "anim * choke", 0, "item"},
      {2, "fail", "result", 3, "item"},
  };
  ExpectTimings(kLevel, timings, {kPlay, kOneFrame});
}

// The smoke scene is the same by both paths: the crawl outlasts its 2 s wait, so the boy crawls,
// crawls coughing as the smoke shows, and stops coughing on arrival, where the cards show.
TEST(Level7, TheCrawlCoughsBeforeItStops) {
  for (int wave : {1, 2}) {
    SCOPED_TRACE(wave);
    PlayWorld g;
    const char* flag = wave == 1 ? "FlagStopBoyCrawlNextWave" : "FlagStopBoyCrawl";
    float boyAtCards = -1;
    int cardsShown = 0;
    g.onEvent = [&](const Fields& line) {
      // The wave 2 cards: the second set played from the start, the first entered at wave 2.
      if (line["ev"] == "cards" && line["op"] == "show" && ++cardsShown == 3 - wave)
        boyAtCards = Gap<Map2::Level7::Wave2>(g, "Boy", flag);
    };
    size_t start = 0;
    if (wave == 1) {
      start = Answer(g, kLevel, 1, true, kPlay);
      EXPECT_LT(g.Level<Map2::Level7::Wave1>("Door").Position().y, -2) << "the door has fallen out of the doorway";
    } else {
      SelectLevel(kLevel);
      Data::Require().SetIndexWave(1);
      g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 20, "cards shown");
    }
    const size_t creep = FindStep(g, "anim * creep", start);
    const size_t cough = FindStep(g, "anim * creepsmoke", creep);
    const size_t stop = FindStep(g, "anim * idlesmoke", cough);
    ASSERT_LT(stop, g.lines.size()) << "creep, creepsmoke, idlesmoke in this order";
    const size_t cards = FindLine(g, "cards", "show", start);
    ASSERT_LT(cards, g.lines.size());
    EXPECT_EQ(g.lines[cards]["f"], g.lines[stop]["f"]);
    EXPECT_EQ(g.lines[FindStep(g, "active SmokeFire *", start)]["f"], g.lines[cough]["f"]);
    EXPECT_GE(boyAtCards, 0) << "the wave 2 cards were never shown";
    EXPECT_LT(boyAtCards, kSamePlace);
  }
}

CameraShake& CameraShakeOf(PlayWorld& g) { return *eng::Camera::Main(g.world)->object().GetComponent<CameraShake>(); }

// Both shakes of the pass use the one amount it sets, and it stays on the camera for the levels
// after; the only animation off normal speed is the jump.
TEST(Level7, TheShakeAmountStaysSet) {
  PlayWorld g;
  const float authored = CameraShakeOf(g).ShakeAmount();
  Answer(g, kLevel, 1, true, kPlay);
  g.Play(0.5);
  g.Tap(true);
  g.RunUntilEvent("popup", 10);
  const std::vector<Fields> camera = g.Events("camera");
  std::vector<std::string> ops;
  for (const Fields& line : camera) ops.push_back(line["op"]);
  EXPECT_EQ(ops, (std::vector<std::string>{"amount", "shake", "stop", "shake", "stop"}));
  EXPECT_NEAR(camera.front()["amount"].get<double>(), 0.02, 1e-6);
  EXPECT_NE(authored, 0.02f);
  EXPECT_EQ(g.First("popup", "type", "COMPLETE") != nullptr, true);
  for (const Fields& anim : g.Events("anim")) {
    EXPECT_EQ(anim["mix"], -1.0) << anim.dump();
    EXPECT_NEAR(anim["timeScale"].get<double>(), anim["name"] == "0/jump" ? 0.7 : 1.0, 1e-6) << anim.dump();
  }
  // The next level loads into the same scene and camera: it inherits the amount.
  Gamemanager::Require().NextWave();
  g.Play(0.1);
  ASSERT_NE(g.First("level", "level", kLevel), nullptr) << "Level 8 (index 7) is loaded";
  EXPECT_FLOAT_EQ(CameraShakeOf(g).ShakeAmount(), 0.02f);
}

}  // namespace
}  // namespace level07_test
