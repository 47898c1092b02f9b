#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/staging/StagingCheck.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Loudness.h"
#include "engine/core/System.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "game/audio/AudioController.h"
#include "game/core/Data.h"
#include "game/core/MapData.h"
#include "game/waves/Option.h"
#include "game/waves/OptionController.h"
#include "tests/game/levels/LevelRun.h"
#include "tests/game/PlayWorld.h"

// Every level of the map, every wave, both answers: played through from the level's start and
// entered at the wave, each run ends as the game manager's rules say, with no sequence ended early,
// only animations that the rigs have, and a mix where no sound drowns the music.
namespace levels_test {
namespace {

struct LevelRunCase {
  int level;                  // 1-based
  int waves;                  // the level's wave count
  int enterAt;                // 1-based wave the level is opened at
  std::vector<bool> answers;  // one per set of cards, in order
  const char* popup;          // nullptr: the run hands over to the next wave instead
  int nextWaves;
};

void PrintTo(const LevelRunCase& r, std::ostream* os) {
  *os << "L" << r.level << "_at" << r.enterAt << "_";
  for (bool a : r.answers) *os << (a ? 'P' : 'F');
}

const char* PopupFor(bool pass, int wave) { return pass ? "COMPLETE" : wave == 1 ? "GAME_OVER" : "CONTINUE"; }

// The map's levels and wave counts, read once from the game data the game runs on.
std::vector<LevelRunCase> AllRuns() {
  PlayWorld g;
  std::vector<LevelRunCase> runs;
  const std::vector<LevelData>& levels = Data::Require().CurrentMapData()->listLevel;
  for (int level = 1; level <= static_cast<int>(levels.size()); ++level) {
    const int waves = static_cast<int>(levels[static_cast<size_t>(level - 1)].listWave.size());
    // From the start: all passed, or passed up to a wave and failed there.
    runs.push_back({level, waves, 1, std::vector<bool>(static_cast<size_t>(waves), true), "COMPLETE", waves - 1});
    for (int fail = 1; fail <= waves; ++fail) {
      std::vector<bool> answers(static_cast<size_t>(fail - 1), true);
      answers.push_back(false);
      runs.push_back({level, waves, 1, answers, PopupFor(false, fail), fail - 1});
    }
    // Entered at a later wave: its own answer, then the popup or the next wave's cards.
    for (int at = 2; at <= waves; ++at)
      for (bool pass : {true, false}) {
        const bool last = at == waves;
        runs.push_back({level, waves, at, {pass}, pass && !last ? nullptr : PopupFor(pass, at), pass && !last ? 1 : 0});
      }
  }
  return runs;
}

// At the end of every frame, as it is drawn: cards that show have had their start-up, which swaps
// and lifts them into their places.
struct CardsDrawnSettled : eng::System {
  std::vector<std::string> unsettled;
  void EndFrame(eng::World& world) override {
    const OptionController* controller = OptionController::Instance();
    const eng::Object* cards = controller ? controller->CurrentOption() : nullptr;
    const Option* option = cards ? cards->GetComponent<Option>() : nullptr;
    if (option && cards->ActiveInHierarchy() && !option->Started())
      unsettled.push_back("frame " + std::to_string(world.FrameCount()));
  }
};

// How loud a source is heard: its clip's loudness and its volume; nullopt for a silent one.
std::optional<double> HeardDb(const eng::AudioSource& source) {
  static std::map<const eng::AudioClip*, double> loudness;  // rendering a clip costs: once each
  const eng::AudioClip* clip = source.Clip();
  if (!clip || source.Volume() <= 0) return std::nullopt;
  auto [at, fresh] = loudness.try_emplace(clip, 0.0);
  if (fresh)
    at->second = eng::LoudnessDbfs(std::span<const int16_t>(clip->Samples()), clip->Channels(),
                                   eng::AudioClip::kSampleRate, 32768.0);
  return at->second + 20 * std::log10(source.Volume());
}

// At the end of every frame: no sound that plays is heard more than 6 dB over the game music.
struct EffectsOverMusic : eng::System {
  static constexpr double kMostOverMusic = 6.0;
  std::set<std::string> tooLoud;
  void EndFrame(eng::World& world) override {
    const AudioController* audio = AudioController::Instance();
    if (!audio) return;
    const eng::AudioSource& music = audio->Source(Const::Common::AUDIOS::IN_GAME_BACKGROUND);
    const std::optional<double> musicDb = HeardDb(music);
    if (!musicDb) return;
    world.ForEach<eng::AudioSource>([&](const eng::AudioSource& source) {
      if (&source == &music || !source.IsPlaying()) return;
      const std::optional<double> db = HeardDb(source);
      if (db && *db > *musicDb + kMostOverMusic)
        tooLoud.insert(source.ClipName() + " " + std::to_string(*db - *musicDb) + " dB over the music");
    });
  }
};

// The staging check's reviewed exceptions: "key # reason" a line, the key a pattern ('*' for any
// run of characters).
const std::vector<std::string>& StagingExceptions() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    std::ifstream in(BA_SOURCE_DIR "/app/staging/exceptions.txt");
    for (std::string line; std::getline(in, line);) {
      const size_t hash = line.find(" # ");
      if (line.empty() || line[0] == '#') continue;
      out.push_back(line.substr(0, hash));
    }
    return out;
  }();
  return keys;
}

class EveryLevel : public testing::TestWithParam<LevelRunCase> {};

TEST_P(EveryLevel, EndsAsTheRulesSay) {
  const LevelRunCase& run = GetParam();
  PlayWorld g;
  Data::Require().SetIndexLevel(run.level - 1);
  Data::Require().SetIndexWave(run.enterAt - 1);
  const CardsDrawnSettled& cardsDrawn = g.world.AddSystem<CardsDrawnSettled>();
  const EffectsOverMusic& mix = g.world.AddSystem<EffectsOverMusic>();
  // BA_STAGING_TABLE=DIR writes each run's table there (tools/staging.sh).
  std::ostringstream name;
  PrintTo(run, &name);
  const char* tables = std::getenv("BA_STAGING_TABLE");
  const app::StagingCheck& staging =
      g.world.AddSystem<app::StagingCheck>(g.world, tables ? std::string(tables) + "/" + name.str() + ".tsv" : "");
  std::vector<std::string> unknownAnimations;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] != "anim") return;
    const std::string object = line["object"], name = line["name"];
    bool known = false;
    g.world.ForEach<eng::SkeletonAnimator>([&](const eng::SkeletonAnimator& rig) {
      known = known || (rig.object().Name() == object && rig.Data() && rig.Data()->FindAnimation(name));
    });
    if (!known) unknownAnimations.push_back(object + " " + name);
  };

  size_t from = 0;  // the line after the last tap
  for (size_t i = 0; i < run.answers.size(); ++i) {
    g.RunUntil([&] { return FindCardsUp(g, from) < g.lines.size(); }, 60, "cards of answer " + std::to_string(i + 1));
    ASSERT_EQ(g.Count("popup"), 0) << "a popup before the cards of answer " << i + 1;
    const size_t shown = FindCardsUp(g, from);
    g.Play(0.5);
    g.Tap(run.answers[i]);
    g.Play(PlayWorld::kFrame);  // the click is handled in the next frame
    const size_t tap = FindLine(g, "cards", "tap", shown);
    ASSERT_LT(tap, g.lines.size()) << "the tap of answer " << i + 1 << " reached no card";
    EXPECT_EQ(g.lines[tap]["state"], run.answers[i] ? "PASS" : "FAIL");
    from = tap + 1;
  }
  if (run.popup) {
    g.RunUntilEvent("popup", 60);
    EXPECT_EQ(g.First("popup", "type", run.popup) != nullptr, true) << g.Events("popup").front().dump();
  } else {
    g.RunUntil([&] { return FindLine(g, "cards", "show", from) < g.lines.size(); }, 60, "the next wave's cards");
  }
  g.Play(2);
  EXPECT_EQ(g.Count("popup"), run.popup ? 1 : 0);
  EXPECT_EQ(g.Count("nextwave"), run.nextWaves);
  EXPECT_EQ(g.Count("ended"), 0);
  EXPECT_EQ(g.Events("error"), std::vector<eng::Trace::Fields>{}) << "a component failed and was switched off";
  EXPECT_EQ(unknownAnimations, std::vector<std::string>{});
  EXPECT_EQ(cardsDrawn.unsettled, std::vector<std::string>{}) << "cards drawn before their swap and lift";
  EXPECT_EQ(mix.tooLoud, std::set<std::string>{});
  // Everything the outcome shows is seen, or listed with its reason.
  std::vector<std::string> unlisted;
  for (const app::StagingFlag& flag : staging.Flags())
    if (std::none_of(StagingExceptions().begin(), StagingExceptions().end(),
                     [&](const std::string& key) { return fnmatch(key.c_str(), flag.Key().c_str(), 0) == 0; }))
      unlisted.push_back(flag.Key());
  EXPECT_EQ(unlisted, std::vector<std::string>{}) << "staging flags missing from app/staging/exceptions.txt";

  // Leaving for the menu ends every loop the level started, its objects' own sources too; only
  // the music plays on.
  g.world.LoadSceneNow("Menu");
  g.Play(PlayWorld::kFrame);
  const AudioController& audio = AudioController::Require();
  const eng::AudioSource* music[] = {&audio.Source(Const::Common::AUDIOS::UI_BACKGROUND),
                                     &audio.Source(Const::Common::AUDIOS::IN_GAME_BACKGROUND)};
  std::vector<std::string> loops;
  g.world.ForEach<eng::AudioSource>([&](const eng::AudioSource& source) {
    if (source.IsPlaying() && source.Loop() && &source != music[0] && &source != music[1])
      loops.push_back(source.object().Name() + " " + source.ClipName());
  });
  EXPECT_EQ(loops, std::vector<std::string>{});
  // Coming back to the menu changes the music, not how loud it is.
  g.Play(2.1);
  const std::optional<double> menuDb = HeardDb(*music[0]), gameDb = HeardDb(*music[1]);
  ASSERT_TRUE(menuDb && gameDb);
  EXPECT_NEAR(*menuDb, *gameDb, 3.0);
}

INSTANTIATE_TEST_SUITE_P(Map, EveryLevel, testing::ValuesIn(AllRuns()), [](const testing::TestParamInfo<LevelRunCase>& info) {
  std::ostringstream name;
  PrintTo(info.param, &name);
  return name.str();
});

}  // namespace
}  // namespace levels_test
