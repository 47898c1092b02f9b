/*
 * Plays Level 4 with both cards and checks the animations, the arrivals, the form left standing
 * and the robot's noise. OpenLevel comes first in each play, then the onEvent callback is set, and
 * only then does the play run, because the callback has to see the cards and the result as they
 * happen. The parameterised test covers the whole sequence of an answer. The timing tests after it
 * look at single moments: the cards against the camera, and "idle2" against the mosquito's flight.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/levels/level04/Wave1.h"
#include "tests/game/levels/LevelTimings.h"

namespace levels_test {
namespace {

using Wave = Map2::Level4::Wave1;

// Each entry is the object, a space and the animation's name, so "Boy 0/jump" is "0/jump" on Boy.
// Both answers share this introduction.
const std::vector<std::string> kOpening = {"Boy 0/jump", "Boy 0/run", "Boy 0/afraid"};

using Case = AnswerCase;

class Level4 : public testing::TestWithParam<Case> {};

TEST_P(Level4, TheAnswerPlaysItsSequenceUpToItsPopup) {
  const Case& c = GetParam();
  PlayWorld g;
  OpenLevel(g, 4);
  std::vector<std::pair<std::string, float>> offAtResult;
  float cameraOffAtCards = -1;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "cards" && line["op"] == "show" && cameraOffAtCards < 0)
      cameraOffAtCards = PlanarDistance(g.CameraPosition(), g.Level<Wave>("FlagStopCameraMove").Position());
    if (line["ev"] != "result") return;
    // The door and the boy have to arrive whichever card is tapped; the moves of one answer only
    // come from `moved`.
    offAtResult.emplace_back("Door", Gap<Wave>(g, "Door", "FlagStopDoorMove"));
    offAtResult.emplace_back("Boy", Gap<Wave>(g, "Boy", "FlagStopBoyRun"));
    for (const auto& [object, flag] : c.moved)
      offAtResult.emplace_back(object, Gap<Wave>(g, object, flag));
  };

  PlayAnswer(g, c.pass, 30);
  EXPECT_LT(cameraOffAtCards, kSamePlace) << "the cards show when the camera arrives";
  // A failed ASSERT inside a helper only leaves the helper; the macro ends this test as well, so
  // the checks below never run on a broken trace.
  ASSERT_NO_FATAL_FAILURE(ExpectSettled(g, c.pass, c.popup, 2));

  ExpectAnimations(g, kOpening, c.sequence);
  // Door and Boy plus the case's own moves: 3 entries for the pass, 4 for the fail. No result line
  // would leave the list empty and a second one would double it.
  ASSERT_EQ(offAtResult.size(), 2 + c.moved.size());
  for (const auto& [object, off] : offAtResult) EXPECT_LT(off, kSamePlace) << object << " arrived";
  EXPECT_LT(PlanarDistance(g.CameraPosition(), g.Level<Wave>("FlagStopCameraMove").Position()), kSamePlace);
  // One form is active at the end and the other two are not; the boy is replaced in both answers.
  for (const char* form : {"Boy", "Mosquito", "Mouse"})
    EXPECT_EQ(g.Level<Wave>(form).ActiveSelf(), std::string(form) == c.form) << form;
  // First gives null when no line matches, so the line is checked before its fields are read.
  const Fields robot = g.First("audio", "clip", "ROBOT");
  ASSERT_NE(robot, nullptr);
  EXPECT_EQ(robot["loop"], true);
  EXPECT_EQ(TimeOf(robot), TimeOf(g.First("anim", "name", "0/afraid")))
      << "the noise starts as the boy stops";
}

// The last argument names the runs "Pass" and "Fail" in place of their index; the names must
// differ.
INSTANTIATE_TEST_SUITE_P(
    BothAnswers, Level4,
    testing::Values(
        Case{true, "COMPLETE", {"Robot idle2"}, {{"Mosquito", "FlagStopMosquitoFly"}}, "Mosquito"},
        Case{false,
             "GAME_OVER",
             {"Robot walk", "Robot attack", "Mouse die"},
             {{"Robot", "FlagStopRobotWalk"}, {"Mouse", "FlagStopMouseDie"}},
             "Mouse"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.pass ? "Pass" : "Fail"; });

// The cards wait for the camera alone: with the boy held back they show all the same, while he is
// still on his way.
TEST(Level4Timing, CardsShowOnTheCameraArrivalWhereverTheBoyIs) {
  PlayWorld g;
  OpenLevel(g, 4);
  float boyOffAtCards = -1;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "cards" && line["op"] == "show")
      boyOffAtCards = Gap<Wave>(g, "Boy", "FlagStopBoyRun");
  };
  // The level is built in the first frame; the run's target is read on every step, so moving its
  // flag now puts the boy's stop far enough that the camera arrives first.
  g.world.Step(PlayWorld::kFrame);
  eng::Object& stop = g.Level<Wave>("FlagStopBoyRun");
  stop.SetPosition(stop.Position() + eng::Vec3{1.5f, 0, 0});
  // The play stops at the cards, so the checks below describe that moment. Playing on would let
  // the boy arrive and start "0/afraid".
  g.RunUntil([&] { return g.First("cards", "op", "show") != nullptr; }, 30, "cards shown");
  EXPECT_GT(boyOffAtCards, 0.1f);
  EXPECT_EQ(g.First("anim", "name", "0/afraid"), nullptr) << "the boy has not stopped yet";
  EXPECT_LT(PlanarDistance(g.CameraPosition(), g.Level<Wave>("FlagStopCameraMove").Position()), kSamePlace);
}

// "idle2" starts half a second into the flight.
TEST(Level4Timing, StepsKeepTheirTimes) {
  // The 0.5 s count from the "item" line, not from the tap.
  ExpectTimings(4, {{1, "pass", "anim * idle2", 0.5, "item"}}, {3, kOneFrame, 30});
}

// The flight goes on past "idle2" to the result.
TEST(Level4Timing, RobotIdlesWhileTheMosquitoStillFlies) {
  PlayWorld g;
  OpenLevel(g, 4);
  // The start value fails the `> 0.1` check if "idle2" never plays.
  float mosquitoOffAtIdle = -1;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "anim" && line["name"] == "idle2")
      mosquitoOffAtIdle = Gap<Wave>(g, "Mosquito", "FlagStopMosquitoFly");
  };
  PlayAnswer(g, true, 30);
  ASSERT_EQ(g.Count("item"), 1);
  const Fields idle = g.First("anim", "name", "idle2");
  ASSERT_NE(idle, nullptr);
  EXPECT_GT(mosquitoOffAtIdle, 0.1f) << "the mosquito is still flying";
  // As "idle2" comes 0.5 s after the mark, this asks for a flight of more than about 1 s in all.
  EXPECT_GT(TimeOf(g.Events("result").front()), TimeOf(idle) + 0.5) << "the result waits for the mosquito";
}

}  // namespace
}  // namespace levels_test
