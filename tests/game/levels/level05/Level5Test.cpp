/*
 * Plays Level 5 with both cards and checks the animations, the arrivals, the forms and the shaking
 * camera. As the scene moves on after each event, the onEvent callback copies distances and the
 * shake's state at the line in question, and the assertions follow when the play has ended.
 * Arrivals due by the result are taken in the callback; the guards are measured only after the
 * extra play in ExpectSettled. The last test compares the camera's trace lines with the state of
 * its CameraShake component.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/levels/level05/Wave1.h"
#include "game/waves/CameraShake.h"
#include "tests/game/levels/LevelTimings.h"

namespace levels_test {
namespace {

using Wave = Map2::Level5::Wave1;

const std::vector<std::string> kOpening = {"Boy 0/afraid", "Security1 idle", "Security2 idle",
                                           "Security3 idle"};

using Case = AnswerCase;

class Level5 : public testing::TestWithParam<Case> {};

TEST_P(Level5, TheAnswerPlaysItsSequenceUpToItsPopup) {
  const Case& c = GetParam();
  PlayWorld g;
  OpenLevel(g, 5);
  std::vector<std::pair<std::string, float>> offAtResult;
  float cameraOffAtCards = -1;
  g.onEvent = [&](const Fields& line) {
    if (line["ev"] == "cards" && line["op"] == "show" && cameraOffAtCards < 0)
      cameraOffAtCards = PlanarDistance(g.CameraPosition(), g.Level<Wave>("FlagStopCameraMove").Position());
    // The guards are not in `moved`, since they may still be running when the result comes.
    if (line["ev"] == "result")
      for (const auto& [object, flag] : c.moved)
        offAtResult.emplace_back(object, Gap<Wave>(g, object, flag));
  };

  PlayAnswer(g, c.pass, 30);
  EXPECT_LT(cameraOffAtCards, kSamePlace) << "the cards show when the camera arrives";
  // Long enough for the guards' flight, which may outlast the result.
  ASSERT_NO_FATAL_FAILURE(ExpectSettled(g, c.pass, c.popup, 2.5));

  ExpectAnimations(g, kOpening, c.sequence);
  // Both cases list one move, so this asks for one entry; a second result line would add another
  // and fail here.
  ASSERT_EQ(offAtResult.size(), c.moved.size());
  for (const auto& [object, off] : offAtResult) EXPECT_LT(off, kSamePlace) << object << " arrived";
  const char* guardsEnd = c.pass ? "FlagStopSecurityRunOut" : "FlagStopSecurityRun";
  EXPECT_LT(Gap<Wave>(g, "Security", guardsEnd), kSamePlace);
  // The strict kSamePlace limit holds at the cards, before any shake; at the end a whole unit is
  // allowed, for both answers.
  EXPECT_LT(PlanarDistance(g.CameraPosition(), g.Level<Wave>("FlagStopCameraMove").Position()), 1.0f)
      << "the shake may leave the camera a little off its view";
  // The right answer brings the boy back after the dino has played its part, while the wrong one
  // ends with the tiger.
  for (const char* form : {"Boy", "Dino", "Tiger"})
    EXPECT_EQ(g.Level<Wave>(form).ActiveSelf(), std::string(form) == c.form) << form;
  EXPECT_EQ(g.Level<Wave>("Electric").ActiveSelf(), !c.pass);
}

// A flag's name does not tell who stops there: the wrong answer measures the tiger against
// FlagStopBoyRun.
INSTANTIATE_TEST_SUITE_P(BothAnswers, Level5,
                         testing::Values(Case{true,
                                              "COMPLETE",
                                              {"Security1 afraid", "Security2 afraid", "Security3 afraid",
                                               "Dino stamp", "Security1 run afraid", "Security2 run afraid",
                                               "Security3 run afraid", "Dino idle", "Boy 0/run"},
                                              {{"Boy", "FlagStopBoyRunOut"}},
                                              "Boy"},
                                         Case{false,
                                              "GAME_OVER",
                                              {"Security1 electric", "Tiger electric"},
                                              {{"Tiger", "FlagStopBoyRun"}},
                                              "Tiger"}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return info.param.pass ? "Pass" : "Fail";
                         });

// The ground shakes for two seconds.
TEST(Level5Timing, StepsKeepTheirTimes) {
  // Counted from the "camera shake" line to the "camera stop" line, not from the tap.
  ExpectTimings(5, {{1, "pass", "camera stop", 2.0, "camera shake"}}, {6, kOneFrame, 30});
}

// The ground shakes from the stamp up to the boy's return; the wrong answer never shakes it.
TEST(Level5Timing, TheStampShakesTheCameraUpToTheBoysReturn) {
  for (const bool pass : {true, false}) {
    SCOPED_TRACE(pass ? "pass" : "fail");
    PlayWorld g;
    OpenLevel(g, 5);
    // Both start at the opposite of what is expected below, so an animation that never plays fails
    // the test instead of passing unseen.
    bool shakingAtIdle = false, shakingAtBoy = true;
    g.onEvent = [&](const Fields& line) {
      if (line["ev"] != "anim") return;
      // The component sits on the main camera's object. Its state is read inside the callback
      // because by the popup the shake is over.
      const CameraShake* shake = eng::Camera::Main(g.world)->object().GetComponent<CameraShake>();
      if (line["object"] == "Dino" && line["name"] == "idle") shakingAtIdle = shake->IsShaking();
      if (line["name"] == "0/run") shakingAtBoy = shake->IsShaking();
    };
    PlayAnswer(g, pass, 30);
    std::vector<std::string> ops;
    for (const Fields& c : g.Events("camera")) ops.push_back(c["op"]);
    // The wrong answer must leave no camera line at all, and the checks after this need some, so
    // the loop goes on to the next answer.
    if (!pass) {
      EXPECT_TRUE(ops.empty());
      continue;
    }
    // Fatal on a mismatch, because the first camera line is indexed below. The extra parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    ASSERT_EQ(ops, (std::vector<std::string>{"shake", "stop"}));
    // The dino is idle again while the ground still shakes; the stop falls between that and the
    // boy's "0/run".
    EXPECT_TRUE(shakingAtIdle);
    EXPECT_FALSE(shakingAtBoy);
    EXPECT_EQ(TimeOf(g.Events("camera")[0]), TimeOf(g.First("anim", "name", "stamp")));
  }
}

}  // namespace
}  // namespace levels_test
