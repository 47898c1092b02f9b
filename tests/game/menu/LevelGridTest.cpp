#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/services/AdsOverlay.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/menu/ContentScrollView.h"
#include "game/menu/LevelButton.h"
#include "tests/game/menu/ContentWorld.h"

namespace {

using content_test::ContentWorld;
using content_test::GameData;
using content_test::Json;

constexpr const char* kContent = "MenuCanvas/Level/Scroll/Content";

// The real menu with its level panel opened, for a map of `levels` levels.
struct GridRun {
  ContentWorld w;
  GridRun(int levels, bool isBeta, int passed, int current) : w(GameData(levels, 1, isBeta)) {
    w.store->SetInt("INDEX_PASSED", passed);
    w.store->SetInt("INDEX_LEVEL", current);
    w.AddServices();
    w.world.LoadSceneNow("Menu");
    w.Tap("MenuCanvas/Home/LevelsButton");
    w.Step(3);  // the grid is built over the next two frames
  }
  const std::vector<eng::Ref<eng::Object>>& Cells() const {
    return w.Find(kContent).GetComponent<ContentScrollView>()->ListButton();
  }
  // Which of the cell template's three pictures the cell shows.
  std::string Picture(const eng::Object& cell) const {
    const Json& button = [&]() -> const Json& {
      for (const Json& c : w.content->GetTemplate("menu/LevelButton").root["components"])
        if (c["type"] == "LevelButton") return c;
      throw std::logic_error("the cell template has no LevelButton");
    }();
    const eng::Sprite& shown = cell.GetComponent<eng::UiImage>()->sprite();
    for (const char* name : {"spriteLocked", "spriteUnLocked", "spriteCurrent"}) {
      const Json& s = button[name];
      if (s["shape"] == std::string(eng::EnumNames<eng::Shape>::names[static_cast<int>(shown.shape)]) &&
          s.value("outlineWidth", 0.0f) == shown.outlineWidth && s.value("corner", 0.0f) == shown.corner)
        return name;
    }
    return "none";
  }
  static std::string Number(const eng::Object& cell) { return cell.GetComponentInChildren<eng::UiText>()->Text(); }
  static bool Shows(const eng::Object& cell, const std::string& mark) {
    return cell.FindDescendant(mark)->ActiveInHierarchy();
  }
  float CurrentScale() const {
    for (const Json& c : w.content->GetTemplate("menu/LevelButton").root["components"])
      if (c["type"] == "LevelButton") return c["currentScale"].get<float>();
    return 0;
  }
  eng::ScrollRect& Scroll() const { return *w.Find("MenuCanvas/Level/Scroll").GetComponent<eng::ScrollRect>(); }
  // The part of the screen the grid shows cells in: under the header, above the banner's strip.
  static bool InView(const eng::Object& cell) {
    const eng::ScreenRect r = cell.GetComponent<eng::UiRect>()->Rect();
    return r.bottom >= eng::AdsOverlay::kBannerHeight && r.top <= eng::kScreenHeight - kHeaderHeight;
  }
  static constexpr float kHeaderHeight = 200;
};

TEST(LevelGrid, ShowsLockedPlayableAndCurrentCellsWithAndWithoutTheTesterFlag) {
  struct Case {
    bool isBeta;
    int passed, current;
  };
  for (Case c : {Case{false, 4, 4}, Case{true, 4, 4}, Case{false, 0, 0}, Case{false, 2, 6}, Case{true, 19, 0},
                 Case{false, 20, 0}}) {  // 20: the whole map won
    SCOPED_TRACE("beta " + std::to_string(c.isBeta) + " passed " + std::to_string(c.passed) + " current " +
                 std::to_string(c.current));
    GridRun run(20, c.isBeta, c.passed, c.current);
    ASSERT_EQ(run.Cells().size(), 20u);
    for (int i = 0; i < 20; ++i) {
      SCOPED_TRACE(i);
      const eng::Object& cell = *run.Cells()[static_cast<size_t>(i)];
      const bool playable = i <= c.passed || c.isBeta;
      // The current level shows as current even above the highest level reached.
      const std::string picture = i == c.current ? "spriteCurrent" : playable ? "spriteUnLocked" : "spriteLocked";
      EXPECT_EQ(run.Picture(cell), picture);
      EXPECT_EQ(GridRun::Number(cell), std::to_string(i + 1)) << "every cell shows its number";
      EXPECT_EQ(GridRun::Shows(cell, "Lock"), !playable);
      EXPECT_EQ(GridRun::Shows(cell, "Done"), i < c.passed && i != c.current) << "levels passed on the way up";
      EXPECT_FLOAT_EQ(cell.LocalScale().x, i == c.current ? run.CurrentScale() : 1.0f);
    }
  }
}

// The current level stands out by its scale and never reaches into its neighbours' cells.
TEST(LevelGrid, TheCurrentCellStaysClearOfItsNeighbours) {
  GridRun run(20, false, 4, 4);
  const eng::ScreenRect current = run.Cells()[4]->GetComponent<eng::UiRect>()->Rect();
  EXPECT_GT(current.right - current.left, 260);
  for (size_t neighbour : {1u, 3u, 5u, 7u}) {
    const eng::ScreenRect r = run.Cells()[neighbour]->GetComponent<eng::UiRect>()->Rect();
    const bool apart = r.right < current.left || r.left > current.right || r.top < current.bottom || r.bottom > current.top;
    EXPECT_TRUE(apart) << "cell " << neighbour + 1;
  }
}

// It opens with the current level in view; a drag moves it with the pointer, glides on after the
// release and slows to a stop at the end; a tap that ends a drag opens nothing; the wheel steps it.
TEST(LevelGrid, OpensOnTheCurrentLevelAndScrollsByDragWithMomentumAndByTheWheel) {
  for (int current : {0, 10, 19}) {
    SCOPED_TRACE(current);
    GridRun run(20, false, 19, current);
    EXPECT_TRUE(GridRun::InView(*run.Cells()[static_cast<size_t>(current)]));
    EXPECT_EQ(run.Scroll().Offset() > 0, current > 2);
  }
  GridRun run(20, false, 19, 0);
  eng::ScrollRect& scroll = run.Scroll();
  EXPECT_FALSE(GridRun::InView(*run.Cells()[19]));
  // A finger flick up the screen: 60 px a frame for five frames, then a release on a cell.
  const eng::Vec3 start = run.Cells()[4]->Position();
  run.w.ui->PointerDown({start.x, start.y});
  for (int i = 1; i <= 5; ++i) {
    run.w.ui->PointerMove({start.x, start.y + 60.0f * static_cast<float>(i)});
    run.w.Step();
  }
  EXPECT_FLOAT_EQ(scroll.Offset(), 300);
  run.w.ui->PointerUp({start.x, start.y + 300});
  run.w.Step();
  EXPECT_EQ(run.w.world.SceneName(), "Menu") << "the release ends the drag and opens nothing";
  EXPECT_EQ(run.w.Count("tap"), 1) << "only the LEVELS tap";
  const float released = scroll.Offset();
  run.w.Play(0.2);
  EXPECT_GT(scroll.Offset(), released + 100) << "it glides on";
  run.w.Play(3);
  EXPECT_FLOAT_EQ(scroll.Velocity(), 0);
  EXPECT_FLOAT_EQ(scroll.Offset(), scroll.MaxOffset()) << "the glide stops at the end";
  EXPECT_TRUE(GridRun::InView(*run.Cells()[19]));

  const eng::Vec3 at = run.Cells()[10]->Position();
  run.w.ui->Wheel({at.x, at.y}, 2);
  run.w.Step();
  EXPECT_FLOAT_EQ(scroll.Offset(), scroll.MaxOffset() - 2 * eng::ScrollRect::kWheelStep);
  // A short wobble is still a tap.
  const eng::Vec3 cell = run.Cells()[2]->Position();
  run.w.ui->PointerDown({cell.x, cell.y});
  run.w.ui->PointerMove({cell.x + 10, cell.y - 10});
  run.w.ui->PointerUp({cell.x + 10, cell.y - 10});
  run.w.Step();
  EXPECT_EQ(run.w.world.SceneName(), "Game");
  EXPECT_EQ(run.w.data->IndexLevel(), 2);
}

// A tap on a locked cell answers: the click sound and a short shake that ends where it began.
TEST(LevelGrid, ALockedCellShakesWithTheClickWhenTapped) {
  GridRun run(20, false, 4, 4);
  eng::Object& locked = *run.Cells()[8];
  const eng::Vec3 rest = locked.LocalPosition();
  const int clicks = run.w.Count("audio", "clip", "TOUCH_UI1");
  const eng::Vec3 p = locked.Position();
  run.w.ui->Click({p.x, p.y});
  run.w.Step();
  EXPECT_EQ(run.w.Count("audio", "clip", "TOUCH_UI1"), clicks + 1);
  float moved = 0;
  for (int i = 0; i < 12; ++i) {
    run.w.Step();
    moved = std::max(moved, std::abs(locked.LocalPosition().x - rest.x));
  }
  EXPECT_GT(moved, 4);
  run.w.Play(0.5);
  EXPECT_FLOAT_EQ(locked.LocalPosition().x, rest.x);
  EXPECT_FLOAT_EQ(locked.LocalPosition().y, rest.y);
  EXPECT_EQ(run.w.world.SceneName(), "Menu");
}

TEST(LevelGrid, OnlyPlayableCellsOpenTheirLevelAtTheFirstWave) {
  struct Case {
    bool isBeta;
    int tap;
    bool opens;
    int passedAfter;
  };
  // With level 4 reached, cell 5 is the first locked one. Replaying level 0 leaves the progress at
  // 4, while a tester opening level 19 raises it to 19.
  for (Case c : {Case{false, 4, true, 4}, Case{false, 0, true, 4}, Case{false, 5, false, 4}, Case{false, 19, false, 4},
                 Case{true, 19, true, 19}}) {
    SCOPED_TRACE("beta " + std::to_string(c.isBeta) + " tap " + std::to_string(c.tap));
    GridRun run(20, c.isBeta, 4, 4);
    // A wave other than 0 tells the two outcomes apart: opening a level resets it to 0, a refused
    // tap leaves it at 2.
    run.w.store->SetInt("INDEX_WAVE", 2);
    const eng::Vec3 at = run.Cells()[static_cast<size_t>(c.tap)]->Position();
    run.w.ui->Click({at.x, at.y});
    run.w.Step();
    EXPECT_EQ(run.w.world.SceneName(), c.opens ? "Game" : "Menu");
    EXPECT_EQ(run.w.data->IndexLevel(), c.opens ? c.tap : 4);
    EXPECT_EQ(run.w.data->IndexWave(), c.opens ? 0 : 2);
    EXPECT_EQ(run.w.data->IndexPassed(), c.passedAfter);
  }
}

// A panel 1080 wide gives a pitch of 360: cells of 260 with gaps of 50 across and 100 down, and a
// content as tall as the top bar plus one pitch per row of three.
TEST(LevelGrid, SizesTheCellsFromThePanelWidthAndTheContentFromTheRows) {
  struct Case {
    int levels;
    float height;
  };
  // Rows are rounded up: 20 levels need 7 rows, so 200 + 7 * 360 = 2720, and a fourth level starts
  // a second row, giving 920 instead of 560. Without levels only the bar's 200 remains.
  for (Case c : {Case{20, 200 + 7 * 360}, Case{4, 200 + 2 * 360}, Case{3, 200 + 360}, Case{0, 200}}) {
    SCOPED_TRACE(c.levels);
    GridRun run(c.levels, false, 0, 0);
    const eng::Object& panel = run.w.Find(kContent + std::string("/LevelPanel"));
    auto* grid = panel.GetComponent<eng::GridLayout>();
    EXPECT_FLOAT_EQ(grid->CellSize().x, 260);
    EXPECT_FLOAT_EQ(grid->CellSize().y, 260);
    EXPECT_FLOAT_EQ(grid->Spacing().x, 50);
    EXPECT_FLOAT_EQ(grid->Spacing().y, 100);
    EXPECT_EQ(run.Cells().size(), static_cast<size_t>(c.levels));
    EXPECT_EQ(panel.Children().size(), static_cast<size_t>(c.levels));
    EXPECT_FLOAT_EQ(run.w.Find(kContent).GetComponent<eng::UiRect>()->Size().y, c.height);
    // The position checks below read the fourth cell, which smaller maps do not have.
    if (c.levels < 4) continue;
    const eng::Vec3 first = run.Cells()[0]->LocalPosition();
    // Neighbours are a cell plus a gap apart, 260 + 50 = 310. The fourth cell is back in the first
    // column, one row lower: 260 + 100 = 360, negative because y grows upwards.
    EXPECT_FLOAT_EQ(run.Cells()[1]->LocalPosition().x - first.x, 310);
    EXPECT_FLOAT_EQ(run.Cells()[3]->LocalPosition().x, first.x);
    EXPECT_FLOAT_EQ(run.Cells()[3]->LocalPosition().y - first.y, -360);
    EXPECT_FLOAT_EQ(run.Cells()[1]->GetComponent<eng::UiRect>()->Size().x, 260);
  }
}

}  // namespace
