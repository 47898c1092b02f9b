#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "game/levels/level02/Wave1.h"
#include "tests/game/levels/LevelRun.h"

namespace level02_test {
namespace {

using namespace levels_test;
using Wave = Map2::Level2::Wave1;

struct Answer {
  bool pass;
  const char* popup;
  // Who has to stand where when the result comes.
  std::vector<std::pair<std::string, std::string>> placesAtResult;
};

// Both answers: the cards and the bar stay hidden until the boy is cornered, the popup of the
// answer, every move at its end, and nothing from the wave after the popup.
TEST(Level2, EachAnswerPlaysItsSequenceToItsPopup) {
  const std::vector<Answer> answers = {
      {true,
       "COMPLETE",
       {{"Security1", "FlagStopRunOut"}, {"Security2", "FlagStopRunOut"}, {"Security3", "FlagStopRunOut"},
        {"Boy", "FlagStopRunOut"}, {"Doctor1", "FlagStopDoctor1Run"}}},
      {false,
       "GAME_OVER",
       {{"Doctor1", "FlagStopDoctor1Run2"}, {"Security1", "FlagStopSecurity1Run"},
        {"Security2", "FlagStopSecurity2Run"}, {"Security3", "FlagStopSecurity3Run"}}},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.popup);
    PlayWorld g;
    SelectLevel(2);
    float boyAtCards = -1;
    std::vector<std::string> misplacedAtResult;
    float cameraAtTap = -1;
    g.onEvent = [&](const Fields& line) {
      if (line["ev"] == "cards" && line["op"] == "show" && boyAtCards < 0)
        boyAtCards = Gap<Wave>(g, "Boy", "FlagStopBoyRun");
      if (line["ev"] == "result") {
        for (const auto& [who, where] : a.placesAtResult)
          if (Gap<Wave>(g, who, where) > kSamePlace) misplacedAtResult.push_back(who);
      }
      if (line["ev"] == "cards" && line["op"] == "tap")
        cameraAtTap =
            PlanarDistance(g.CameraPosition(), g.Level<Wave>("FlagStopCameraMoveWithBoy").Position());
    };
    const size_t tap = AnswerAndSettle(g, a.pass, 30, 2.5);
    const size_t result = FindLine(g, "result", "", tap);
    const size_t popup = FindLine(g, "popup", "", result);
    ASSERT_LT(popup, g.lines.size()) << "tap, result and popup in this order";
    EXPECT_LT(boyAtCards, kSamePlace);
    // The first show of the bar and the cards comes with the boy's "0/afraid 2".
    size_t afraid = FindLine(g, "anim");
    while (afraid < g.lines.size() && g.lines[afraid]["name"] != "0/afraid 2") afraid = FindLine(g, "anim", "", afraid + 1);
    for (const char* shown : {"cards", "bar"}) {
      SCOPED_TRACE(shown);
      const size_t show = FindLine(g, shown, "show");
      ASSERT_LT(show, g.lines.size());
      EXPECT_EQ(g.lines[show]["f"], g.lines[afraid]["f"]);
    }
    EXPECT_EQ(g.lines[tap]["state"], a.pass ? "PASS" : "FAIL");
    EXPECT_EQ(g.lines[popup]["type"], a.popup);
    EXPECT_LT(FindLine(g, "item", "", tap), result);
    EXPECT_EQ(misplacedAtResult, std::vector<std::string>{});
    EXPECT_LT(cameraAtTap, kSamePlace) << "the follow move has ended before the fail's shake";
    EXPECT_EQ(WaveLinesAfter(g, popup), std::vector<std::string>{});
    EXPECT_EQ(g.Count("ended"), 0);
  }
}

// The runners pick their leg every frame: security1 heads for the meeting point only while doctor1
// is left of it. Held back far enough, it is still on its way when the doctor arrives, turns
// towards its own place without stopping and ends there playing "idle".
TEST(Level2, Security1TurnsToItsOwnPlaceOnceTheDoctorHasArrived) {
  struct Case {
    float startX;
    bool endsAtOwnPlace;
  };
  for (const Case& c : {Case{-2.6f, false}, Case{-9.0f, true}}) {
    SCOPED_TRACE(c.startX);
    PlayWorld g;
    SelectLevel(2);
    g.world.Step(PlayWorld::kFrame);
    eng::Object& guard = g.Level<Wave>("Security1");
    guard.SetPosition({c.startX, guard.Position().y, guard.Position().z});
    g.RunUntil([&] { return FindLine(g, "cards", "show") < g.lines.size(); }, 30, "cards shown");
    g.Play(8);
    const Fields idle = g.First("anim", "object", "Security1");
    if (!c.endsAtOwnPlace) {
      EXPECT_EQ(idle, nullptr);
      EXPECT_LT(Gap<Wave>(g, "Security1", "FlagStopDoctor1Run"), kSamePlace);
      continue;
    }
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle["name"], "idle");
    EXPECT_LT(Gap<Wave>(g, "Security1", "FlagStopSecurity1Run"), kSamePlace);
    // A straight run from its start, begun with the alarm 2 s in: no stop at the meeting point.
    const float distance = g.Level<Wave>("FlagStopSecurity1Run").Position().x - c.startX;
    EXPECT_NEAR(idle["t"].get<double>(), 2.0 + distance, 0.05);
  }
}

// After the pass the run-out flags stay set: a guard already at flagStopRunOut stops the breathing
// loop that the boy's "0/run 2" starts, at the very next frame and every frame after. The scene's
// run-out lies off the frame, farther than a guard runs before the boy reappears: the first guard
// is put there while the cards are up.
TEST(Level2, BreathingIsCutAgainAfterTheRunOut) {
  PlayWorld g;
  SelectLevel(2);
  float guardGapAtRun2 = -1;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "anim" && line["name"] == "0/run 2")
      guardGapAtRun2 = Gap<Wave>(g, "Security1", "FlagStopRunOut");
  };
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 30, "cards shown");
  g.Level<Wave>("Security1").SetPosition(g.Level<Wave>("FlagStopRunOut").Position());
  AnswerAndSettle(g, true, 30, 0);
  EXPECT_LT(guardGapAtRun2, kSamePlace) << "the first guard is out before the boy reappears";
  const size_t run2 = [&] {
    for (size_t i = 0; i < g.lines.size(); ++i)
      if (g.lines[i]["ev"] == "anim" && g.lines[i]["name"] == "0/run 2") return i;
    return g.lines.size();
  }();
  ASSERT_LT(run2, g.lines.size());
  const int runFrame = g.lines[run2]["f"];
  size_t play = run2;
  while (play < g.lines.size() && !(g.lines[play]["ev"] == "audio" && g.lines[play]["op"] == "play" && g.lines[play]["clip"] == "BREATHING")) ++play;
  ASSERT_LT(play, g.lines.size());
  EXPECT_EQ(g.lines[play]["f"], runFrame) << "0/run 2 starts the loop";
  std::vector<int> stopFrames;
  for (size_t i = play; i < g.lines.size(); ++i)
    if (g.lines[i]["ev"] == "audio" && g.lines[i]["op"] == "stop" && g.lines[i]["clip"] == "BREATHING") {
      const int f = g.lines[i]["f"];
      if (stopFrames.empty() || stopFrames.back() != f) stopFrames.push_back(f);
    }
  ASSERT_FALSE(stopFrames.empty());
  EXPECT_EQ(stopFrames.front(), runFrame + 1);
  const int resultFrame = g.First("result", "ev", "result")["f"];
  EXPECT_EQ(stopFrames.back(), resultFrame) << "stopped in every frame up to the result";
  EXPECT_EQ(static_cast<int>(stopFrames.size()), resultFrame - runFrame);
}

}  // namespace
}  // namespace level02_test
