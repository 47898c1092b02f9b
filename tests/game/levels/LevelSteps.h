#pragma once
#include <string>
#include <vector>

#include "tests/game/levels/LevelRun.h"
#include "tests/game/levels/LevelWorld.h"

// A level's fixed waits as a table: each step found in the trace after an anchor line.
namespace levels_test {

// A trace line: its event and, when given, the values of up to two more fields (a string field's
// text, or any other field as JSON writes it: "true", "2").
struct Step {
  const char* ev;
  const char* key = nullptr;
  const char* value = nullptr;
  const char* key2 = nullptr;
  const char* value2 = nullptr;
};

inline std::string Describe(const Step& s) {
  std::string out = s.ev;
  if (s.key) out += std::string(" ") + s.key + "=" + s.value;
  if (s.key2) out += std::string(" ") + s.key2 + "=" + s.value2;
  return out;
}

inline bool FieldIs(const Fields& line, const char* key, const char* value) {
  if (!key) return true;
  if (!line.contains(key)) return false;
  const Fields& v = line[key];
  return v.is_string() ? v == value : v.dump() == value;
}

inline bool Matches(const Fields& line, const Step& s) {
  return line["ev"] == s.ev && FieldIs(line, s.key, s.value) && FieldIs(line, s.key2, s.value2);
}

// The first line at or after `from` that matches `s`; the line count when there is none.
inline size_t Find(const LevelWorld& g, const Step& s, size_t from = 0) {
  for (size_t i = from; i < g.lines.size(); ++i)
    if (Matches(g.lines[i], s)) return i;
  return g.lines.size();
}

// One fixed wait: `step` comes `after` seconds after `anchor`, the first match of `anchor` after
// the tap of the wave's cards (the entry's "level" line is the anchor of an introduction).
struct Timing {
  int wave;  // 1-based
  bool pass;
  Step anchor;
  Step step;
  double after;
};

inline const Step kTap{"cards", "op", "tap"};

// Opens `level` at `wave` (1-based) and plays until its cards show, within `maxToCards` seconds.
inline void ToCards(LevelWorld& g, int level, int wave, double maxToCards = 20) {
  SelectLevel(level);
  Data::Require().SetIndexWave(wave - 1);
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, maxToCards, "cards shown");
}

// Taps the pass or the fail card and plays on for `seconds`; returns the tap's line.
inline size_t TapAndPlay(LevelWorld& g, bool pass, double seconds) {
  const size_t from = g.lines.size();
  g.Tap(pass);
  g.Play(seconds);
  return FindLine(g, "cards", "tap", from);
}

// ToCards, then the cards settle for 0.5 s before TapAndPlay; returns the tap's line.
inline size_t Answer(LevelWorld& g, int level, int wave, bool pass, double seconds, double maxToCards = 20) {
  ToCards(g, level, wave, maxToCards);
  g.Play(0.5);
  return TapAndPlay(g, pass, seconds);
}

// Every timing of the table, each on a level of its own whose cards show within `maxToCards`
// seconds, played for `seconds` after the tap.
inline void ExpectTimings(int level, const std::vector<Timing>& timings, double seconds,
                          double maxToCards = 20) {
  for (const Timing& t : timings) {
    SCOPED_TRACE("wave " + std::to_string(t.wave) + (t.pass ? " pass, " : " fail, ") + Describe(t.anchor) +
                 " to " + Describe(t.step));
    LevelWorld g;
    const size_t tap = Answer(g, level, t.wave, t.pass, seconds, maxToCards);
    ASSERT_LT(tap, g.lines.size());
    const size_t anchor = Find(g, t.anchor, std::string(t.anchor.ev) == "level" ? 0 : tap);
    ASSERT_LT(anchor, g.lines.size());
    const size_t at = Find(g, t.step, anchor);
    ASSERT_LT(at, g.lines.size());
    EXPECT_NEAR(TimeOf(g, at) - TimeOf(g, anchor), t.after, kOneFrame);
  }
}

}  // namespace levels_test
