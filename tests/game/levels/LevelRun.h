#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "game/core/Data.h"
#include "tests/game/PlayWorld.h"

// Playing a level other than the first in the Level 1 fixture, and reading what it wrote.
namespace levels_test {

using Fields = eng::Trace::Fields;
using game_test::PlanarDistance;
using game_test::PlayWorld;

constexpr float kSamePlace = 1e-4f;
// Waits end at the first frame at or past their time; trace times are rounded to milliseconds.
constexpr double kOneFrame = PlayWorld::kFrame + 0.0011;

// The game opened at `level` (1-based) instead of the first one: the index is set before the first
// frame, when the game manager loads the level.
inline void SelectLevel(int level) {
  Data::Require().SetIndexLevel(level - 1);
  Data::Require().SetIndexWave(0);
}

// The game reopened at `level` (1-based), wave 1, as the level grid opens it; the lines of the
// first opening (Level 1, never stepped) are dropped.
inline void OpenLevel(PlayWorld& g, int level) {
  Data& data = Data::Require();
  data.SetIndexLevel(level - 1);
  data.SetIndexWave(0);
  g.world.LoadSceneNow("Game");
  g.lines.clear();
}

// How far apart two of the running level's objects stand on the ground plane.
template <class W>
float Gap(const PlayWorld& g, const std::string& a, const std::string& b) {
  return PlanarDistance(g.Level<W>(a).Position(), g.Level<W>(b).Position());
}

// Index of the first line at or after `from` with event `ev` (and op `op` when given); the line
// count when there is none.
inline size_t FindLine(const PlayWorld& g, const std::string& ev, const std::string& op = "", size_t from = 0) {
  for (size_t i = from; i < g.lines.size(); ++i)
    if (g.lines[i]["ev"] == ev && (op.empty() || (g.lines[i].contains("op") && g.lines[i]["op"] == op))) return i;
  return g.lines.size();
}

// Index of the first line at or after `from` where cards came up: a "show", or an "init" of cards
// not hidden on load (no "hide" follows it); the line count when there is none. Call it between
// frames: a load hides its cards in the frame that creates them.
inline size_t FindCardsUp(const PlayWorld& g, size_t from = 0) {
  for (size_t i = from; i < g.lines.size(); ++i) {
    if (g.lines[i]["ev"] != "cards") continue;
    if (g.lines[i]["op"] == "show") return i;
    if (g.lines[i]["op"] != "init") continue;
    const size_t next = FindLine(g, "cards", "", i + 1);
    if (next == g.lines.size() || g.lines[next]["op"] != "hide") return i;
  }
  return g.lines.size();
}

inline double TimeOf(const PlayWorld& g, size_t line) { return g.lines.at(line)["t"].get<double>(); }

// Opens `level` at `wave` (1-based) and plays until its cards show, within `maxToCards` seconds.
inline void ToCards(PlayWorld& g, int level, int wave, double maxToCards = 20) {
  SelectLevel(level);
  Data::Require().SetIndexWave(wave - 1);
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, maxToCards, "cards shown");
}

// Taps the pass or the fail card and plays on for `seconds`; returns the tap's line.
inline size_t TapAndPlay(PlayWorld& g, bool pass, double seconds) {
  const size_t from = g.lines.size();
  g.Tap(pass);
  g.Play(seconds);
  return FindLine(g, "cards", "tap", from);
}

// ToCards, then the cards settle for 0.5 s before TapAndPlay; returns the tap's line.
inline size_t Answer(PlayWorld& g, int level, int wave, bool pass, double seconds, double maxToCards = 20) {
  ToCards(g, level, wave, maxToCards);
  g.Play(0.5);
  return TapAndPlay(g, pass, seconds);
}

// What the wave wrote after its popup: anything but sound, bar and popup lines.
inline std::vector<std::string> WaveLinesAfter(const PlayWorld& g, size_t popup) {
  std::vector<std::string> out;
  for (size_t i = popup + 1; i < g.lines.size(); ++i) {
    const std::string ev = g.lines[i]["ev"];
    if (ev == "anim" || ev == "item" || ev == "result" || ev == "smoke" || ev == "camera" || (ev == "cards" && g.lines[i]["op"] != "hide"))
      out.push_back(g.lines[i].dump());
  }
  return out;
}

// "Object name" of every animation played, in order, from the line at `from` on.
inline std::vector<std::string> Animations(const PlayWorld& g, size_t from = 0) {
  std::vector<std::string> out;
  for (size_t i = from; i < g.lines.size(); ++i)
    if (g.lines[i]["ev"] == "anim")
      out.push_back(g.lines[i]["object"].get<std::string>() + " " + g.lines[i]["name"].get<std::string>());
  return out;
}

// The run played `opening` then `more`, every one with the skeleton data's mix and at normal speed.
inline void ExpectAnimations(const PlayWorld& g, std::vector<std::string> opening,
                             const std::vector<std::string>& more) {
  opening.insert(opening.end(), more.begin(), more.end());
  EXPECT_EQ(Animations(g), opening);
  for (const Fields& anim : g.Events("anim")) {
    EXPECT_EQ(anim["mix"], -1.0) << anim.dump();
    EXPECT_EQ(anim["timeScale"], 1.0) << anim.dump();
  }
}

// One answer of a level whose whole sequence a test checks.
struct AnswerCase {
  bool pass;
  const char* popup;
  std::vector<std::string> sequence;                       // animations after the opening
  std::vector<std::pair<const char*, const char*>> moved;  // object, flag it stands on at the result
  const char* form;                                        // the one form left shown
};

inline void PrintTo(const AnswerCase& c, std::ostream* os) { *os << (c.pass ? "pass" : "fail"); }

inline double TimeOf(const Fields& line) { return line["t"].get<double>(); }

// Plays up to the cards, lets them settle, taps the pass or the fail card and plays up to the
// popup.
inline void PlayAnswer(PlayWorld& g, bool pass, double maxSecondsToCards) {
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, maxSecondsToCards, "cards shown");
  g.Play(0.5);
  g.Tap(pass);
  g.RunUntilEvent("popup", 20);
}

// PlayAnswer, then on for `after` seconds. Returns the line of the tap.
inline size_t AnswerAndSettle(PlayWorld& g, bool pass, double maxToCards, double after) {
  const size_t start = g.lines.size();
  PlayAnswer(g, pass, maxToCards);
  g.Play(after);
  return FindLine(g, "cards", "tap", start);
}

// The answer's tap, mark, result and one popup of `popupType`, in this order, and no other
// result, popup or failed routine during `afterSeconds` more.
inline void ExpectSettled(PlayWorld& g, bool pass, const std::string& popupType, double afterSeconds) {
  const Fields tap = g.First("cards", "op", "tap");
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap["state"], pass ? "PASS" : "FAIL");
  const std::vector<Fields> items = g.Events("item"), results = g.Events("result");
  ASSERT_EQ(items.size(), 1u);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_LE(TimeOf(tap), TimeOf(items[0]));
  EXPECT_LE(TimeOf(items[0]), TimeOf(results[0]));
  g.Play(afterSeconds);
  const std::vector<Fields> popups = g.Events("popup");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]["type"], popupType);
  EXPECT_EQ(TimeOf(popups[0]), TimeOf(results[0]));
  EXPECT_EQ(g.Count("result"), 1);
  EXPECT_EQ(g.Count("ended"), 0);
  EXPECT_EQ(g.Count("error"), 0);
}

}  // namespace levels_test
