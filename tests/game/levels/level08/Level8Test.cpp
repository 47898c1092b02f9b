#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "game/audio/AudioController.h"
#include "game/core/Gamemanager.h"
#include "game/levels/level08/Wave1.h"
#include "game/levels/level08/Wave2.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelTimings.h"
#include "tests/game/PlayWorld.h"

namespace level08_test {
namespace {

using namespace levels_test;
using Wave2 = Map2::Level8::Wave2;

constexpr int kLevel = 8;
// Long enough for wave 1's pass to reach the wave 2 cards.
constexpr double kPlay = 12;

const char* kLanded = "source * play";
const char* kSilk = "anim * shoot silk";

// The fixed waits of each sequence, from the tap or from the step that starts them.
TEST(Level8, SequencesKeepTheirWaits) {
  const std::vector<Timing> timings = {
      {1, "pass", "active Elephant *", 0},
      {1, "pass", "item", 0},
      {1, "pass", "active BackgroundNew *", 0},
      {1, "pass", "active Boy true", 2, "nextwave"},
      {1, "pass", "active BackgroundNew false", 0, kLanded},
      {1, "pass", "anim * 0/run", 0, kLanded},
      {1, "fail", "active Eagle *", 0},
      {1, "fail", "item", 0, "active Wind *"},
      {1, "fail", "anim * quat", 0.5, "active Wind *"},
      {1, "fail", "result", 2.5, "active Wind *"},
      {2, "entry", kLanded, 0},
      {2, "entry", "anim * 0/run", 0},
      {2, "pass", "active Spider *", 0},
      {2, "pass", "active SpiderWeb *", 0.5},
      {2, "pass", "animclear Fan", 1, kSilk},
      {2, "pass", "item", 2, kSilk},
      {2, "pass", "active Boy true", 2, kSilk},
      {2, "pass", "active WinFan false", 2, kSilk},
      {2, "pass", "source * stop", 2, kSilk},
      {2, "fail", "item", 0},
      {2, "fail", "gravity Elephant", 0},
      {2, "fail", "active BackgroundNew true", 0.5},
      {2, "fail", "result", 2.5},
  };
  ExpectTimings(kLevel, timings, {kPlay, kOneFrame});
}

// The fan's noise starts as the boy lands (or with the wave 2 introduction) and stops in wave 2's
// pass only; after the wrong answer it plays on at the popup and ends with the level.
TEST(Level8, TheFanIsHeardUntilItStopsOrTheLevelGoes) {
  {
    PlayWorld g;
    Answer(g, kLevel, 1, true, kPlay);
    const size_t next = FindLine(g, "nextwave");
    const size_t play = FindStep(g, "source Fan *", next);
    ASSERT_LT(play, g.lines.size());
    EXPECT_EQ(g.lines[play]["op"], "play");
    EXPECT_EQ(g.lines[play]["f"], g.lines[FindStep(g, "anim * 0/run", next)]["f"]);
    EXPECT_EQ(FindStep(g, "source Fan *", 0), play) << "no noise before the landing";
    g.Play(0.5);
    g.Tap(true);
    g.RunUntilEvent("popup", 10);
    const size_t stop = FindStep(g, "source * stop", play);
    ASSERT_LT(stop, g.lines.size());
    EXPECT_EQ(g.lines[stop]["f"], g.lines[FindStep(g, "active WinFan *", play)]["f"]);
  }
  PlayWorld g;
  Answer(g, kLevel, 2, false, 4);
  ASSERT_EQ(g.First("popup", "type", "CONTINUE") != nullptr, true);
  EXPECT_EQ(g.Count("source"), 1) << "started once, not stopped";
  EXPECT_TRUE(g.Level<Wave2>("Fan").GetComponent<eng::AudioSource>()->IsPlaying());
  const size_t reset = g.lines.size();
  Gamemanager::Require().ResetLevel();
  g.Play(0.1);
  const size_t stop = FindStep(g, "source * stop", reset);
  ASSERT_LT(stop, g.lines.size()) << "the noise ends with its level";
  const size_t reload = FindStep(g, "level", reset);
  ASSERT_LT(reload, g.lines.size());
  // The reset here runs between frames; the old level goes at the end of the next one.
  EXPECT_LE(g.lines[stop]["f"].get<int>(), g.lines[reload]["f"].get<int>() + 1)
      << "with the old level, not later";
  EXPECT_EQ(g.Count("ended"), 0);
}

// The fan's own source obeys both stored sound switches, as they stand when it starts and as they
// change while it plays.
TEST(Level8, TheFanHonoursTheSoundSwitches) {
  struct Case { bool sound, all; };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", all " << c.all);
    PlayWorld g;
    Data::Require().SetIsMuteSound(c.sound);
    Data::Require().SetIsMuteSoundAll(c.all);
    SelectLevel(kLevel);
    Data::Require().SetIndexWave(1);
    g.Play(0.2);
    const auto* noise = g.Level<Wave2>("Fan").GetComponent<eng::AudioSource>();
    EXPECT_TRUE(noise->IsPlaying());
    EXPECT_EQ(noise->Mute(), c.sound || c.all);
  }
  // Flipped while it plays (the pause panel has the switches).
  PlayWorld g;
  SelectLevel(kLevel);
  Data::Require().SetIndexWave(1);
  g.Play(0.2);
  const auto* noise = g.Level<Wave2>("Fan").GetComponent<eng::AudioSource>();
  ASSERT_FALSE(noise->Mute());
  AudioController& audio = AudioController::Require();
  audio.ToggleSound();
  EXPECT_TRUE(noise->Mute());
  audio.ToggleSound();
  EXPECT_FALSE(noise->Mute());
  audio.ToggleSoundAll();
  EXPECT_TRUE(noise->Mute());
  EXPECT_TRUE(noise->IsPlaying()) << "muted, not stopped";
}

// The fan is stopped by clearing its animation; "shoot silk" alone switches without a blend; the
// elephant tips over by -99 degrees and falls at gravity scale 2.
TEST(Level8, ClearedFanUnblendedSilkAndTheHeavyFall) {
  {
    PlayWorld g;
    Answer(g, kLevel, 2, true, 5);
    ASSERT_LT(FindStep(g, "animclear Fan"), g.lines.size());
    EXPECT_EQ(g.Level<Wave2>("Fan").GetComponent<eng::SkeletonAnimator>()->State().CurrentName(), "");
    for (const Fields& anim : g.Events("anim"))
      EXPECT_EQ(anim["mix"], anim["name"] == "shoot silk" ? 0.0 : -1.0) << anim.dump();
  }
  PlayWorld g;
  const size_t tap = Answer(g, kLevel, 2, false, 1);
  const Fields gravity = g.First("gravity", "object", "Elephant");
  ASSERT_NE(gravity, nullptr);
  EXPECT_EQ(gravity["scale"], 2.0);
  const eng::Object& elephant = g.Level<Wave2>("Elephant");
  EXPECT_NEAR(std::asin(elephant.Rotation().z) * 2 * 180 / M_PI, -99, 0.1);
  EXPECT_LT(elephant.Position().y, g.Level<Wave2>("FlagElephantPosition").Position().y - 1) << "it falls";
  EXPECT_LT(tap, g.lines.size());
}

}  // namespace
}  // namespace level08_test
