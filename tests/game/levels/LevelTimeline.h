#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Data.h"
#include "tests/game/levels/LevelRun.h"

// A level's fixed timings as one table: each row a step of a wave's introduction (timed from the
// level's load) or of an answer (timed from the tap), found by a short key of its trace line.
namespace levels_test {

// "anim Boy 0/run", "active Wind true", "bubble Dog", "cards show", "item", "result", "nextwave",
// "smoke", "force Stone", "fade Dark in".
inline std::string StepKey(const Fields& line) {
  std::string key = line["ev"];
  if (key == "anim") return key + " " + line["object"].get<std::string>() + " " + line["name"].get<std::string>();
  if (key == "active") return key + " " + line["object"].get<std::string>() + (line["active"].get<bool>() ? " true" : " false");
  if (key == "bubble" || key == "force" || key == "gravity") return key + " " + line["object"].get<std::string>();
  if (key == "fade") return key + " " + line["object"].get<std::string>() + " " + line["op"].get<std::string>();
  if (key == "cards" || key == "camera") return key + " " + line["op"].get<std::string>();
  return key;
}

struct TimedStep {
  int wave;          // 1-based
  const char* from;  // "entry" (the level's load at this wave), "pass" or "fail" (the tap)
  const char* step;  // a StepKey
  double at;         // seconds after `from`
};

inline void PrintTo(const TimedStep& s, std::ostream* os) { *os << "W" << s.wave << " " << s.from << ": " << s.step; }

// The level opened at `wave` (1-based), timed from its load; with `answer` ("pass"/"fail") its
// cards are tapped 0.5 s after they show and times run from the tap. Plays `seconds` on and
// returns the index of the line times are taken from.
inline size_t PlayFrom(LevelWorld& g, int level, int wave, const std::string& answer, double seconds) {
  Data::Require().SetIndexLevel(level - 1);
  Data::Require().SetIndexWave(wave - 1);
  g.lines.clear();
  g.world.LoadSceneNow("Game");
  const size_t load = FindLine(g, "level");
  if (answer == "entry") {
    g.Play(seconds);
    return load;
  }
  g.RunUntil([&] { return FindCardsUp(g) < g.lines.size(); }, 20, "cards shown");
  g.Play(0.5);
  const size_t from = g.lines.size();
  g.Tap(answer == "pass");
  g.Play(seconds);
  return FindLine(g, "cards", "tap", from);
}

// Each row's step first happens at its time after its start (within `slack`); one run for the rows
// of each wave and start.
inline void ExpectTimeline(int level, const std::vector<TimedStep>& table, double seconds, double slack) {
  std::vector<std::pair<int, std::string>> runs;
  for (const TimedStep& row : table)
    if (std::find(runs.begin(), runs.end(), std::pair<int, std::string>(row.wave, row.from)) == runs.end())
      runs.emplace_back(row.wave, row.from);
  for (const auto& [wave, from] : runs) {
    LevelWorld g;
    const size_t start = PlayFrom(g, level, wave, from, seconds);
    ASSERT_LT(start, g.lines.size()) << "wave " << wave << " " << from << ": no start line";
    for (const TimedStep& row : table) {
      if (row.wave != wave || row.from != from) continue;
      SCOPED_TRACE(testing::PrintToString(row));
      size_t i = start;
      while (i < g.lines.size() && StepKey(g.lines[i]) != row.step) ++i;
      ASSERT_LT(i, g.lines.size()) << "step not played";
      EXPECT_NEAR(TimeOf(g, i) - TimeOf(g, start), row.at, slack);
    }
  }
}

}  // namespace levels_test
