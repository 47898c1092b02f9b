#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/audio/AudioController.h"
#include "game/core/Data.h"
#include "game/core/Gamemanager.h"
#include "game/core/MapData.h"
#include "game/waves/Level.h"
#include "tests/game/levels/LevelRun.h"

// With sound switched off, nothing a level plays is heard, whichever way it plays it: the game's
// players, a wave's helpers, or a level object's own source played directly.
namespace levels_test {
namespace {

bool UnderLevel(const eng::Object& object, const eng::Object& level) {
  for (const eng::Object* o = &object; o; o = o->Parent())
    if (o == &level) return true;
  return false;
}

// Plays of a sound that is heard, from the line at `from` on: every "source" play, and every
// "audio" play but the click (which only the all-sound switch silences).
std::vector<std::string> HeardPlays(const PlayWorld& g, bool clickMuted, size_t from = 0) {
  std::vector<std::string> heard;
  for (size_t i = from; i < g.lines.size(); ++i) {
    const Fields& line = g.lines[i];
    if ((line["ev"] != "source" && line["ev"] != "audio") || line["op"] != "play") continue;
    const bool click = line["ev"] == "audio" && line["clip"] == "TOUCH_UI1";
    if (!line.contains("muted")) ADD_FAILURE() << "a play without its muted state: " << line.dump();
    if (line.value("muted", false) != (click ? clickMuted : true)) heard.push_back(line.dump());
  }
  return heard;
}

TEST(LevelSounds, NoLevelSourcePlaysUnmutedWithSoundSwitchedOff) {
  const int levels = [] {
    PlayWorld probe;
    return static_cast<int>(Data::Require().CurrentMapData()->listLevel.size());
  }();
  for (bool all : {false, true}) {
    for (int level = 1; level <= levels; ++level) {
      SCOPED_TRACE(testing::Message() << (all ? "all sound off, " : "sound off, ") << "level " << level);
      auto soundOff = [all] {
        Data& data = Data::Require();
        if (all)
          data.SetIsMuteSoundAll(true);
        else
          data.SetIsMuteSound(true);
      };
      {  // Played through, every wave passed: what the level itself plays.
        PlayWorld g;
        soundOff();
        OpenLevel(g, level);
        const int waves = static_cast<int>(Data::Require().CurrentLevelData()->listWave.size());
        for (int wave = 0; wave < waves; ++wave) {
          const size_t from = g.lines.size();
          g.RunUntil([&] { return FindCardsUp(g, from) < g.lines.size(); }, 60, "cards");
          g.Play(0.5);
          g.Tap(true);
          g.Play(PlayWorld::kFrame);
        }
        g.RunUntilEvent("popup", 30);
        EXPECT_EQ(HeardPlays(g, all), std::vector<std::string>{});
      }
      // Every object's own source, played directly as a level script may.
      PlayWorld g;
      soundOff();
      OpenLevel(g, level);
      g.Play(PlayWorld::kFrame);
      const eng::Object& root = Gamemanager::Require().CurrentLevel()->object();
      int sources = 0;
      g.world.ForEach<eng::AudioSource>([&](eng::AudioSource& source) {
        if (!UnderLevel(source.object(), root) || source.ClipName().empty() || !source.IsActiveAndEnabled()) return;
        ++sources;
        source.Play();
        EXPECT_TRUE(source.Mute()) << source.object().Name();
      });
      EXPECT_EQ(HeardPlays(g, all), std::vector<std::string>{});
      if (level == 1 || level == 15) {
        EXPECT_GT(sources, 0) << "the earthquake, the dragon";
      }
    }
  }
}

}  // namespace
}  // namespace levels_test
