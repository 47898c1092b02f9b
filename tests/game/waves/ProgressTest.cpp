/*
 * Follows the progress bar through level starts, passes, fails and resets by turning it into text.
 * Marks gives one letter for each wave in order, and Text reads one label; both go through
 * ProgressBarController to the current bar, so a game has to be started first.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Gamemanager.h"
#include "game/waves/ProgressBarController.h"
#include "tests/game/core/GameFixture.h"

namespace game_test {
namespace {

// The bar templates draw Normal as a rectangle, Pass as an ellipse and Fail as a polygon.
std::string Marks() {
  std::string out;
  eng::Object& bar = *ProgressBarController::Require().CurrentProgressBar();
  for (auto& mark : bar.FindChild("Marks")->Children()) {
    switch (mark->GetComponent<eng::UiImage>()->sprite().shape) {
      case eng::Shape::Rect:
        out += 'N';
        break;
      case eng::Shape::Ellipse:
        out += 'P';
        break;
      // Every shape other than the two above reads as F, not only the polygon.
      default:
        out += 'F';
        break;
    }
  }
  return out;
}

// The name has to be that of a direct child of the bar with a UiText on it, such as From or To.
std::string Text(const char* name) {
  return ProgressBarController::Require()
      .CurrentProgressBar()
      ->FindChild(name)
      ->GetComponent<eng::UiText>()
      ->Text();
}

TEST(Progress, ShowsTheLevelNumbersAndTheWavesBeforeTheEntryWaveAsPassed) {
  struct Case {
    int level, wave;
    const char *marks, *from, *to;
  };
  // Levels and waves count from zero: level 4 shows 5 and 6, and entry wave 2 has two passed marks
  // before it. Level 19 is the last of the twenty, yet To still shows 21.
  for (Case c : {Case{0, 0, "NNN", "1", "2"}, Case{4, 2, "PPN", "5", "6"}, Case{19, 1, "PNN", "20", "21"}}) {
    GameFixture f(GameJson(true, std::vector<int>(20, 3)));
    f.StartGame(c.level, c.wave);
    EXPECT_EQ(Marks(), c.marks) << c.level << "/" << c.wave;
    EXPECT_EQ(Text("From"), c.from);
    EXPECT_EQ(Text("To"), c.to);
  }
}

TEST(Progress, KeepsItsMarksIntoTheNextWaveAndAResetShowsTheFailedWaveNormalAgain) {
  GameFixture f(GameJson(true, {3}));
  f.StartGame();
  f.Tap(true);  // Wave1 passes into Wave2
  f.Step();
  EXPECT_EQ(Marks(), "PNN");
  f.Tap(false);  // Wave2 fails: the continue popup
  EXPECT_EQ(Marks(), "PFN");
  ASSERT_EQ(f.Events("popup").back()["type"], "CONTINUE");
  Gamemanager::Require().ResetLevel();  // a paid continue
  f.Step();
  // The reset clears only the failed mark, PFN to PNN; the wave passed earlier stays passed.
  EXPECT_EQ(Marks(), "PNN");
  EXPECT_TRUE(ProgressBarController::Require().CurrentProgressBar()->ActiveSelf());
}

TEST(ProgressBarController, ShowsHidesAndReportsOnlyWhenThereIsABar) {
  GameFixture f(GameJson(true, {1}));
  f.StartGame();
  ProgressBarController& bars = ProgressBarController::Require();
  bars.SetActive(false);
  EXPECT_FALSE(bars.CurrentProgressBar()->ActiveSelf());
  bars.SetActive(true);
  bars.Destroy();
  f.Step();
  EXPECT_EQ(bars.CurrentProgressBar(), nullptr);
  // With the bar gone, these two calls do nothing and add no event, so the list below holds only
  // the first hide and show.
  bars.SetActive(false);
  bars.SetState();
  std::vector<std::string> ops;
  for (const auto& e : f.Events("bar"))
    if (e["op"] != "mark") ops.push_back(e["op"]);
  EXPECT_EQ(ops, (std::vector<std::string>{"hide", "show"}));
}

}  // namespace
}  // namespace game_test
