#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Data.h"
#include "tests/game/levels/LevelRun.h"

// A level's fixed timings as one table: each row a step of a wave's introduction (timed from the
// level's load) or of an answer (timed from the tap), or from a step after either, found by a
// short key of its trace line.
namespace levels_test {

// The event, then what it acts on (its object, or an audio line's clip), then what it does (an
// animation's name, an op, an active flag or a popup's type), as far as the line has them:
// "anim Boy 0/run", "active Wind true", "audio ROBOT play", "source Fan stop", "cards show",
// "camera shake", "fade Dark in", "popup GAME_OVER", "bubble Dog", "force Stone", "item".
inline std::string StepKey(const Fields& line) {
  std::string key = line["ev"];
  auto add = [&](const char* field) {
    if (!line.contains(field)) return false;
    const Fields& v = line[field];
    key += " " + (v.is_string() ? v.get<std::string>() : v.dump());
    return true;
  };
  add("object") || add("clip");
  add("name") || add("op") || add("active") || add("type");
  return key;
}

// Whether `key` (a StepKey) fits `pattern`, a key in which "*" stands for any one word, or as the
// pattern's last word for the rest of the key: "anim * attack", "active Dino *", "anim Boy *".
inline bool KeyFits(std::string_view pattern, std::string_view key) {
  size_t k = 0;
  for (size_t p = 0; p < pattern.size(); ++p) {
    if (pattern[p] != '*') {
      if (k >= key.size() || key[k] != pattern[p]) return false;
      ++k;
      continue;
    }
    const size_t begin = k;
    if (p + 1 == pattern.size()) return k < key.size();
    while (k < key.size() && key[k] != ' ') ++k;
    if (k == begin) return false;
  }
  return k == key.size();
}

// The first line at or after `from` whose key fits `pattern`; the line count when there is none.
inline size_t FindStep(const PlayWorld& g, std::string_view pattern, size_t from = 0) {
  for (size_t i = from; i < g.lines.size(); ++i)
    if (KeyFits(pattern, StepKey(g.lines[i]))) return i;
  return g.lines.size();
}

struct Timing {
  int wave;               // 1-based
  const char* from;       // "entry" (the level's load at this wave), "pass" or "fail" (the tap)
  const char* step;       // a pattern of KeyFits
  double at;              // seconds after `from`, or after `after`
  const char* after = nullptr;  // a pattern: times run from its first line after `from`
  int moves = 0;          // plus the first `moves` of the run's move times (TimingRun::moveTimes)
};

inline void PrintTo(const Timing& t, std::ostream* os) {
  *os << "W" << t.wave << " " << t.from << ": " << (t.after ? std::string(t.after) + " to " : "") << t.step;
}

// How every run of a table plays, and how closely its times must hold.
struct TimingRun {
  double seconds;          // played after the load (entry) or the tap
  double slack;            // the largest difference from a row's time
  double maxToCards = 20;  // seconds the cards may take to show
  // The durations of the moves whose positions decide a row's time, read once the cards have
  // settled, before the tap.
  std::function<std::vector<double>(PlayWorld&, int wave)> moveTimes = nullptr;
};

// The level opened at `wave` (1-based), timed from its load; with `answer` ("pass"/"fail") its
// cards are tapped 0.5 s after they show and times run from the tap. Plays `seconds` on and
// returns the index of the line times are taken from; `beforeTap` runs once the cards settled.
inline size_t PlayFrom(PlayWorld& g, int level, int wave, const std::string& answer, double seconds,
                       double maxToCards = 20, const std::function<void()>& beforeTap = nullptr) {
  Data::Require().SetIndexLevel(level - 1);
  Data::Require().SetIndexWave(wave - 1);
  g.lines.clear();
  g.world.LoadSceneNow("Game");
  const size_t load = FindLine(g, "level");
  if (answer == "entry") {
    g.Play(seconds);
    return load;
  }
  g.RunUntil([&] { return FindCardsUp(g) < g.lines.size(); }, maxToCards, "cards shown");
  g.Play(0.5);
  if (beforeTap) beforeTap();
  const size_t from = g.lines.size();
  g.Tap(answer == "pass");
  g.Play(seconds);
  return FindLine(g, "cards", "tap", from);
}

// Each row's step first happens at its time after its start, within the run's slack; one run
// for the rows of each wave and start, in which no sequence ends early.
inline void ExpectTimings(int level, const std::vector<Timing>& table, const TimingRun& run) {
  std::vector<std::pair<int, std::string>> runs;
  for (const Timing& row : table)
    if (std::find(runs.begin(), runs.end(), std::pair<int, std::string>(row.wave, row.from)) == runs.end())
      runs.emplace_back(row.wave, row.from);
  for (const auto& [wave, from] : runs) {
    SCOPED_TRACE("wave " + std::to_string(wave) + " " + from);
    PlayWorld g;
    std::vector<double> moves;
    const size_t start = PlayFrom(g, level, wave, from, run.seconds, run.maxToCards, [&] {
      if (run.moveTimes) moves = run.moveTimes(g, wave);
    });
    ASSERT_LT(start, g.lines.size()) << "no start line";
    for (const Timing& row : table) {
      if (row.wave != wave || row.from != from) continue;
      SCOPED_TRACE(testing::PrintToString(row));
      const size_t anchor = row.after ? FindStep(g, row.after, start) : start;
      ASSERT_LT(anchor, g.lines.size()) << "the step it is timed from was not played";
      const size_t at = FindStep(g, row.step, anchor);
      ASSERT_LT(at, g.lines.size()) << "step not played";
      ASSERT_LE(static_cast<size_t>(row.moves), moves.size()) << "the run measured fewer moves";
      double expected = row.at;
      for (int m = 0; m < row.moves; ++m) expected += moves[static_cast<size_t>(m)];
      EXPECT_NEAR(TimeOf(g, at) - TimeOf(g, anchor), expected, run.slack);
    }
    EXPECT_EQ(g.Count("ended"), 0);
  }
}

}  // namespace levels_test
