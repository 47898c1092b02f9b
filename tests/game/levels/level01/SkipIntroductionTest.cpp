#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/Data.h"
#include "game/levels/level01/Wave1.h"
#include "game/waves/CameraShake.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/PlayWorld.h"

// Level 1's opening (about 28 s) can be skipped by a tap once the store says the player has seen
// it; the first play ever shows it all, and with no tap a seen opening keeps every time it had.
namespace level01_test {
namespace {

using namespace levels_test;
using Map2::Level1::Wave1;

constexpr eng::Vec2 kMiddle{eng::kScreenWidth / 2, eng::kScreenHeight / 2};
constexpr double kTapAt = 10;  // in the doctors' room, the ground shaking

struct Seen {
  const char* name;
  std::function<void()> store;  // before the level's first frame
  bool offered;
};

const Seen kCases[] = {
    {"first play ever", [] {}, false},
    {"Level 1 passed", [] { Data::Require().SetIndexPassed(1); }, true},
    {"a level entered before", [] { Data::Require().SetIndexIngame(1); }, true},
};

int StoredPlays(const PlayWorld& g) {
  int n = 0;
  for (const Fields& line : g.lines) n += line["ev"] == "store" && line["key"] == "INDEX_INGAME";
  return n;
}

double CardsAt(const PlayWorld& g) { return TimeOf(g, FindCardsUp(g)); }

TEST(Level1Skip, AnyTapSkipsASeenOpeningToTheCardsAndNeverTheFirstOne) {
  double fullOpening = 0;
  {
    PlayWorld untouched;  // one game at a time: the game's singletons are the last world's
    untouched.RunUntil([&] { return FindCardsUp(untouched) < untouched.lines.size(); }, 40, "cards");
    fullOpening = CardsAt(untouched);
  }

  for (const Seen& c : kCases) {
    SCOPED_TRACE(c.name);
    PlayWorld g;
    c.store();
    g.Play(kTapAt);
    ASSERT_TRUE(eng::Camera::Main(g.world)->object().GetComponent<CameraShake>()->IsShaking());
    EXPECT_EQ(g.Level<Wave1>("SkipIntroduction").ActiveSelf(), c.offered);
    const int levels = g.Count("level");
    const int plays = StoredPlays(g);
    g.ui->Click(kMiddle);
    g.Play(2 * PlayWorld::kFrame);
    if (!c.offered) {
      EXPECT_EQ(g.Count("level"), levels) << "the tap does nothing";
      g.RunUntil([&] { return FindCardsUp(g) < g.lines.size(); }, 40, "cards");
      EXPECT_DOUBLE_EQ(CardsAt(g), fullOpening);
      continue;
    }
    EXPECT_EQ(g.Count("level"), levels + 1) << "the level is built again past its opening";
    EXPECT_EQ(StoredPlays(g), plays) << "the same play, not counted twice";
    EXPECT_FALSE(eng::Camera::Main(g.world)->object().GetComponent<CameraShake>()->IsShaking());
    EXPECT_FALSE(g.Level<Wave1>("Earthquake").GetComponent<eng::AudioSource>()->IsPlaying());
    EXPECT_FALSE(g.Level<Wave1>("SkipIntroduction").ActiveSelf()) << "offered once";
    g.RunUntil([&] { return FindCardsUp(g) < g.lines.size(); }, 5, "cards soon after the skip");
    EXPECT_FALSE(g.Level<Wave1>("SkipIntroduction").ActiveSelf());
    EXPECT_LT(PlanarDistance(g.CameraPosition(), g.Level<Wave1>("CameraView2").Position()), kSamePlace);

    // The skipped run plays on as any other: the pass wins the level.
    g.Play(0.5);
    g.Tap(true);
    g.RunUntilEvent("popup", 10);
    EXPECT_NE(g.First("popup", "type", "COMPLETE"), nullptr);
    EXPECT_EQ(g.Count("ended"), 0);
    EXPECT_EQ(g.Events("error"), std::vector<Fields>{});
  }
}

// Nobody taps: a seen opening writes the trace the first one does, line for line, up to the cards.
TEST(Level1Skip, ASeenOpeningLeftAloneKeepsItsTrace) {
  auto run = [](bool seen) {
    PlayWorld g;
    if (seen) Data::Require().SetIndexPassed(1);
    g.RunUntil([&] { return FindCardsUp(g) < g.lines.size(); }, 40, "cards");
    g.Play(1);
    std::vector<std::string> out;
    for (const Fields& line : g.lines)
      if (line["ev"] != "store" || line["key"] != "INDEX_PASSED") out.push_back(line.dump());
    return out;
  };
  const std::vector<std::string> first = run(false);
  EXPECT_EQ(run(true), first);
}

}  // namespace
}  // namespace level01_test
