#include <gtest/gtest.h>

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/services/AdsService.h"
#include "engine/ui/UiRect.h"
#include "game/audio/AudioController.h"
#include "game/core/Data.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/PlayWorld.h"

// The continue popup's advert control: the advert covers the game, which stands still under it
// (clock, sequences, music) as under the pause panel. The level is rebuilt 3 s after the control
// all the same, under the advert, and its introduction plays once the player closes the advert.
namespace {

using levels_test::PlayWorld;
using AUDIOS = Const::Common::AUDIOS;

TEST(AdvertHold, TheGameStandsStillUnderAFullScreenAdvertWhileTheContinueKeepsItsTime) {
  PlayWorld g({.adsSelfClose = false});
  Data::Require().SetIndexLevel(5);  // Level 6, entered at its second wave
  Data::Require().SetIndexWave(1);
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 60, "cards");
  g.Play(0.5);
  g.Tap(false);
  g.RunUntilEvent("popup", 60);
  g.Play(0.5);
  const eng::Object* free = g.world.Find("ContinuePopup/FreeButton");
  ASSERT_NE(free, nullptr);
  g.ui->Click({free->Position().x, free->Position().y});
  g.RunUntil([&] { return g.First("ads", "op", "show") != nullptr; }, 1, "the advert");
  const double shownAt = g.world.Time();
  const uint64_t shownFrame = g.world.FrameCount();
  const int levelsBefore = g.Count("level");
  const eng::AudioSource& music = AudioController::Require().Source(AUDIOS::IN_GAME_BACKGROUND);

  g.Play(1);
  EXPECT_DOUBLE_EQ(g.world.Time(), shownAt) << "the game clock stands still";
  EXPECT_TRUE(music.IsPaused());
  EXPECT_NE(g.First("pause", "reason", "advert"), nullptr);

  g.Play(2.5);
  ASSERT_EQ(g.Count("level"), levelsBefore + 1) << "rebuilt under the advert";
  const eng::Trace::Fields rebuilt = g.Events("level").back();
  EXPECT_EQ(rebuilt["wave"], 1);
  EXPECT_NEAR(static_cast<double>(rebuilt["f"].get<uint64_t>() - shownFrame) * PlayWorld::kFrame, 3, 2 * PlayWorld::kFrame)
      << "3 s after the control";
  const size_t rebuiltLine = g.lines.size();

  g.Play(5);  // the player watches on
  EXPECT_DOUBLE_EQ(g.world.Time(), shownAt);
  for (size_t i = rebuiltLine; i < g.lines.size(); ++i) EXPECT_NE(g.lines[i]["ev"], "cards") << g.lines[i].dump();

  const eng::Object* close = g.world.GetSystem<eng::AdsService>().overlay().CloseControl();
  ASSERT_TRUE(close && close->ActiveInHierarchy());
  g.ui->Click(close->GetComponent<eng::UiRect>()->Rect().Center());
  g.Play(0.2);
  EXPECT_GT(g.world.Time(), shownAt);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_NE(g.First("pause", "op", "resume"), nullptr);
  g.RunUntil([&] { return levels_test::FindLine(g, "cards", "show", rebuiltLine) < g.lines.size(); }, 60, "the rebuilt wave's cards");
}

}  // namespace
