#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/core/Data.h"
#include "tests/game/levels/level01/Level1World.h"

namespace levels_test {

using level01_test::Level1World;
using level01_test::PlanarDistance;
using Fields = eng::Trace::Fields;

constexpr float kSamePlace = 1e-4f;
// Waits end at the first frame at or past their time; trace times are rounded to milliseconds.
constexpr double kOneFrame = Level1World::kFrame + 0.0011;

// The game reopened at `level` (1-based), wave 1, as the level grid opens it; the lines of the
// first opening (Level 1, never stepped) are dropped.
inline void OpenLevel(Level1World& g, int level) {
  Data& data = Data::Require();
  data.SetIndexLevel(level - 1);
  data.SetIndexWave(0);
  g.world.LoadSceneNow("Game");
  g.lines.clear();
}

// An object of the running level (the level root holding the wave W) by its unique name.
template <class W>
eng::Object& InLevel(const Level1World& g, const std::string& name) {
  W* wave = g.world.FindFirst<W>();
  if (!wave) throw std::logic_error("the level's wave is not running");
  std::vector<eng::Object*> stack{wave->object().Parent()};
  while (!stack.empty()) {
    eng::Object* o = stack.back();
    stack.pop_back();
    if (o->Name() == name) return *o;
    for (auto& child : o->Children()) stack.push_back(child.get());
  }
  throw std::logic_error("no object '" + name + "' in the level");
}

// "Object name" of every animation played, in order.
inline std::vector<std::string> Animations(const Level1World& g) {
  std::vector<std::string> out;
  for (const Fields& line : g.Events("anim"))
    out.push_back(line["object"].get<std::string>() + " " + line["name"].get<std::string>());
  return out;
}

inline double TimeOf(const Fields& line) { return line["t"].get<double>(); }

// Plays up to the cards, lets them settle, taps the pass or the fail card and plays up to the
// popup.
inline void PlayAnswer(Level1World& g, bool pass, double maxSecondsToCards) {
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, maxSecondsToCards, "cards shown");
  g.Play(0.5);
  g.Tap(pass);
  g.RunUntilEvent("popup", 15);
}

// The answer's tap, mark, result and one popup of `popupType`, in this order, and no other
// result, popup or failed routine during `afterSeconds` more.
inline void ExpectSettled(Level1World& g, bool pass, const std::string& popupType, double afterSeconds) {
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
}

}  // namespace levels_test
