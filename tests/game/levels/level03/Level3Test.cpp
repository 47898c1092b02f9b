/*
 * Plays Level 3 from its introduction to a popup with both cards, and checks the trace lines and
 * the places of the objects. Places that matter at one moment only are copied in the onEvent
 * callback as the line comes in, and compared once the play is over. A new PlayWorld serves each
 * answer, and SelectLevel has to run before its first frame, which loads the level. Lengths of
 * time go through the ExpectTimings table, while the speed of the side walls is measured by
 * stepping single frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "game/levels/level03/Wave1.h"
#include "tests/game/levels/LevelTimings.h"

namespace level03_test {
namespace {

using namespace levels_test;
using Wave = Map2::Level3::Wave1;

struct Answer {
  bool pass;
  const char* popup;
  std::vector<std::string> animations;  // the forms' animations after the tap
};

// Both answers: cards only once the boy and the wall have stopped, the popup, every move at its flag, and nothing from the wave after the popup.
TEST(Level3, EachAnswerPlaysItsSequenceToItsPopup) {
  const std::vector<Answer> answers = {
      {true, "COMPLETE", {"Gorilla shout", "Gorilla climb"}},
      {false, "GAME_OVER", {"Turtle gather", "Turtle rung", "Turtle break"}},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.popup);
    PlayWorld g;
    SelectLevel(3);
    // -1 means no cards yet: the `< 0` test in the callback keeps the first showing and ignores
    // later ones.
    float boyAtCards = -1, wallAtCards = -1;
    std::vector<float> sideWallsAtResult;
    float doorDropAtResult = 0, gorillaTurnAtResult = 0;
    g.onEvent = [&](const Fields& line) {
      if (line["ev"] == "cards" && line["op"] == "show" && boyAtCards < 0) {
        boyAtCards = Gap<Wave>(g, "Boy", "FlagStopBoyRun");
        wallAtCards = Gap<Wave>(g, "Wall", "FlagStopWallMove");
      }
      if (line["ev"] == "result") {
        sideWallsAtResult = {Gap<Wave>(g, "WallLeft", "FlagStopWallLeftMove"),
                             Gap<Wave>(g, "WallRight", "FlagStopWallRightMove")};
        // The drop is counted down from y = 3.8, the height the door keeps after the wrong answer;
        // a drop above 4 puts it below y = -0.2.
        doorDropAtResult = 3.8f - g.Level<Wave>("Door").Position().y;
        gorillaTurnAtResult = g.Level<Wave>("Gorilla").Rotation().z;
      }
    };
    const size_t tap = AnswerAndSettle(g, a.pass, 20, 2.5);
    // Each search starts at the line found before, and a miss gives the line count, which makes
    // the next search miss too. So the one check on `popup` proves that all three lines exist in
    // this order.
    const size_t result = FindLine(g, "result", "", tap);
    const size_t popup = FindLine(g, "popup", "", result);
    ASSERT_LT(popup, g.lines.size()) << "tap, result and popup in this order";
    EXPECT_LT(boyAtCards, kSamePlace);
    EXPECT_LT(wallAtCards, kSamePlace);
    EXPECT_EQ(g.lines[tap]["state"], a.pass ? "PASS" : "FAIL");
    EXPECT_EQ(g.lines[popup]["type"], a.popup);
    EXPECT_LT(FindLine(g, "item", "", tap), result);
    for (float gap : sideWallsAtResult) EXPECT_LT(gap, kSamePlace);
    if (a.pass) {
      EXPECT_GT(doorDropAtResult, 4.0f) << "the door falls to the floor once its gravity is raised";
      // For a turn about z alone the quaternion's z is sin(angle / 2), hence 2 * asin(z): -25
      // degrees is stored as sin(-12.5) = -0.216.
      EXPECT_NEAR(std::asin(gorillaTurnAtResult) * 2 * 180 / M_PI, -25, 0.1);
    } else {
      EXPECT_NEAR(doorDropAtResult, 0, kSamePlace) << "the door stays put";
    }
    std::vector<std::string> played;
    // Starting at the tap leaves out the introduction's animations; running to the end of the
    // trace also catches one played after the popup.
    for (size_t i = tap; i < g.lines.size(); ++i)
      if (g.lines[i]["ev"] == "anim")
        played.push_back(g.lines[i]["object"].get<std::string>() + " " + g.lines[i]["name"].get<std::string>());
    EXPECT_EQ(played, a.animations);
    EXPECT_EQ(WaveLinesAfter(g, popup), std::vector<std::string>{});
    EXPECT_EQ(g.Count("ended"), 0);
  }
}

// The side walls step speedWallMove / 20 a second after the right answer and / 4 after the wrong
// one, starting with the tap and going on through the sequence.
// Each sequence's length from the tap to the result.
TEST(Level3, StepsKeepTheirTimes) {
  const std::vector<Timing> table = {
      {1, "pass", "result", 6.4},
      {1, "fail", "result", 5.3},
  };
  // The 8 s of play outlast the longest row, 6.4 s.
  ExpectTimings(3, table, {8, kOneFrame});
}

TEST(Level3, SideWallsCloseInAtTheAnswersSpeed) {
  // With 1.5 as speedWallMove the walls move 0.075 units a second after the right answer and 0.375
  // after the wrong one.
  for (const auto& [pass, perSecond] : {std::pair{true, 1.5f / 20}, std::pair{false, 1.5f / 4}}) {
    SCOPED_TRACE(pass);
    PlayWorld g;
    SelectLevel(3);
    g.RunUntil([&] { return FindLine(g, "cards", "show") < g.lines.size(); }, 20, "cards shown");
    g.Play(0.5);
    const float leftStart = g.Level<Wave>("WallLeft").Position().x;
    const float rightStart = g.Level<Wave>("WallRight").Position().x;
    g.Play(0.5);
    EXPECT_EQ(g.Level<Wave>("WallLeft").Position().x, leftStart) << "the side walls wait for the answer";
    g.Tap(pass);
    // This frame already takes the first step, so the start places are read after it and the 60
    // frames below hold 60 whole steps.
    g.world.Step(PlayWorld::kFrame);  // the tap is delivered
    const float left0 = g.Level<Wave>("WallLeft").Position().x;
    const float right0 = g.Level<Wave>("WallRight").Position().x;
    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i) g.world.Step(PlayWorld::kFrame);
    const float step = static_cast<float>(PlayWorld::kFrame) * perSecond;
    // The left wall moves towards +x and the right one towards -x, so the subtractions are turned
    // round to make both distances positive.
    EXPECT_NEAR(g.Level<Wave>("WallLeft").Position().x - left0, kFrames * step, 1e-4);
    EXPECT_NEAR(right0 - g.Level<Wave>("WallRight").Position().x, kFrames * step, 1e-4);
    EXPECT_GT(left0, leftStart) << "the first step comes with the answer";
    EXPECT_LT(right0, rightStart);
  }
}

}  // namespace
}  // namespace level03_test
