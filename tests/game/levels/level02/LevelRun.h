#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/Data.h"
#include "tests/game/levels/level01/Level1World.h"

namespace level_run {

using Fields = eng::Trace::Fields;
using level01_test::Level1World;

// Waits end at the first frame at or past their time; trace times are rounded to milliseconds.
constexpr double kOneFrame = Level1World::kFrame + 0.0011;
constexpr float kSamePlace = 1e-4f;

// The game opened at `level` (1-based) instead of the first one: the index is set before the first
// frame, when the game manager loads the level.
inline void SelectLevel(int level) {
  Data::Require().SetIndexLevel(level - 1);
  Data::Require().SetIndexWave(0);
}

// An object of the level whose wave script is WaveT, by its unique name.
template <class WaveT>
eng::Object& InLevel(const Level1World& g, const std::string& name) {
  auto* wave = g.world.FindFirst<WaveT>();
  if (!wave) throw std::logic_error("the level is not running");
  std::vector<eng::Object*> stack{wave->object().Parent()};
  while (!stack.empty()) {
    eng::Object* o = stack.back();
    stack.pop_back();
    if (o->Name() == name) return *o;
    for (auto& child : o->Children()) stack.push_back(child.get());
  }
  throw std::logic_error("no object '" + name + "' in the level");
}

// Index of the first line at or after `from` with event `ev` (and op `op` when given); the line
// count when there is none.
inline size_t FindLine(const Level1World& g, const std::string& ev, const std::string& op = "", size_t from = 0) {
  for (size_t i = from; i < g.lines.size(); ++i)
    if (g.lines[i]["ev"] == ev && (op.empty() || (g.lines[i].contains("op") && g.lines[i]["op"] == op))) return i;
  return g.lines.size();
}

inline double TimeOf(const Level1World& g, size_t line) { return g.lines.at(line)["t"].get<double>(); }

// Plays to the cards, taps one, plays to the popup and on for `after` seconds. Returns the line of
// the tap.
inline size_t AnswerAndSettle(Level1World& g, bool pass, double maxToCards, double after) {
  g.RunUntil([&] { return FindLine(g, "cards", "show") < g.lines.size(); }, maxToCards, "cards shown");
  g.Play(0.5);
  const size_t tap = g.lines.size();
  g.Tap(pass);
  g.RunUntilEvent("popup", 20);
  g.Play(after);
  return FindLine(g, "cards", "tap", tap);
}

// What the wave wrote after its popup: anything but sound, bar and popup lines.
inline std::vector<std::string> WaveLinesAfter(const Level1World& g, size_t popup) {
  std::vector<std::string> out;
  for (size_t i = popup + 1; i < g.lines.size(); ++i) {
    const std::string ev = g.lines[i]["ev"];
    if (ev == "anim" || ev == "item" || ev == "result" || ev == "smoke" || ev == "camera" || (ev == "cards" && g.lines[i]["op"] != "hide"))
      out.push_back(g.lines[i].dump());
  }
  return out;
}

}  // namespace level_run
