#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace {

struct Fixture {
  World w;
  // Must stay below the world, since members are initialized in declaration order and this one is
  // made from it.
  UiSystem& ui = w.AddSystem<UiSystem>();
  std::vector<std::string> clicks;
  Fixture() { w.AddSystem<SortingLayers>(std::vector<std::string>{"Default", "Answer", "Popup"}); }
  Object& MakeCanvas(const std::string& name, const std::string& layer, CanvasMode mode) {
    Object& o = w.CreateObject(name);
    auto* c = o.AddComponent<Canvas>();
    c->SetSortingLayer(layer);
    if (mode == CanvasMode::Camera) c->SetCamera(nullptr);
    return o;
  }
  Object& MakeButton(Object& canvas, const std::string& name, Vec3 pos, Vec2 size) {
    Object& o = w.CreateObject(name, &canvas);
    o.SetLocalPosition(pos);
    auto* r = o.AddComponent<UiRect>();
    r->SetSize(size);
    auto fields = Json{{"raycastTarget", true}};
    BindContext ctx(nullptr, "test");
    BindFields(fields, *r, ctx);
    // The name is captured by value because the listener outlives this call. It also holds the
    // fixture's address, so a Fixture must not be copied or moved once it has buttons.
    o.AddComponent<Button>()->AddListener([this, name] { clicks.push_back(name); });
    return o;
  }
};

TEST(UiSystem, ClickReachesTheFrontMostControl) {
  Fixture f;
  Object& back = f.MakeCanvas("back", "Popup", CanvasMode::Screen);
  Object& front = f.MakeCanvas("front", "Answer", CanvasMode::Screen);
  f.MakeButton(back, "under", {500, 500, 0}, {200, 200});
  f.MakeButton(back, "later-sibling", {550, 550, 0}, {200, 200});
  f.MakeButton(front, "lower-layer", {500, 500, 0}, {200, 200});
  // Rectangles are centred on their position: "under" and "lower-layer" span 400 to 600 on both
  // axes, "later-sibling" 450 to 650.
  f.ui.Click({520, 520});   // inside all three: the popup layer's later sibling is on top
  f.ui.Click({420, 420});   // only "under" (popup) and "lower-layer"
  f.ui.Click({10, 10});     // nothing
  f.w.Step(0.1);
  EXPECT_EQ(f.clicks, (std::vector<std::string>{"later-sibling", "under"}));
}

TEST(UiSystem, HiddenControlsTakeNoClicks) {
  Fixture f;
  Object& canvas = f.MakeCanvas("c", "Default", CanvasMode::Screen);
  Object& b = f.MakeButton(canvas, "b", {100, 100, 0}, {50, 50});
  b.SetActive(false);
  // The button spans 75 to 125 from the bottom; on a screen 1920 high, 1820 from the top is 100
  // from the bottom.
  f.ui.ClickTopLeft({100, 1820});  // top-left origin: y flips
  f.w.Step(0.1);
  EXPECT_TRUE(f.clicks.empty());
  b.SetActive(true);
  f.ui.ClickTopLeft({100, 1820});
  f.w.Step(0.1);
  EXPECT_EQ(f.clicks, (std::vector<std::string>{"b"}));
}

// A control shows it is pressed from the press to the release, whose click it then takes at its
// own size again; a press that becomes a drag, or a release elsewhere, clicks nothing.
TEST(UiSystem, AControlShowsItIsPressedUntilTheRelease) {
  struct Case {
    const char* name;
    Vec2 releaseAt;
    std::vector<std::string> clicks;
  };
  for (const Case& c : {Case{"released on it, near its edge", {545, 500}, {"b"}}, Case{"released elsewhere", {900, 900}, {}}}) {
    SCOPED_TRACE(c.name);
    Fixture f;
    Object& canvas = f.MakeCanvas("c", "Default", CanvasMode::Screen);
    Object& b = f.MakeButton(canvas, "b", {500, 500, 0}, {100, 100});
    b.SetLocalScale({1.2f, 1.2f, 1});
    f.ui.PointerDown({500, 500});
    f.w.Step(0.1);
    EXPECT_FLOAT_EQ(b.LocalScale().x, 1.2f * Button::kPressedScale);
    EXPECT_TRUE(b.GetComponent<Button>()->Pressed());
    EXPECT_TRUE(f.clicks.empty()) << "the click comes on the release";
    f.ui.PointerUp(c.releaseAt);
    f.w.Step(0.1);
    EXPECT_FLOAT_EQ(b.LocalScale().x, 1.2f);
    EXPECT_FALSE(b.GetComponent<Button>()->Pressed());
    EXPECT_EQ(f.clicks, c.clicks);
  }
}

TEST(GridLayout, PlacesChildrenRowByRowFromTheTopLeft) {
  World w;
  Object& grid = w.CreateObject("grid");
  grid.AddComponent<UiRect>()->SetSize({1080, 1000});
  auto* g = grid.AddComponent<GridLayout>();
  g->SetCellSize({300, 200});
  g->SetSpacing({60, 40});
  for (int i = 0; i < 5; ++i) w.CreateObject("cell" + std::to_string(i), &grid);
  g->Apply();
  // Three cells and two gaps take 3 * 300 + 2 * 60 = 1020 of the 1080; a fourth cell would need
  // 1380.
  EXPECT_EQ(g->Columns(), 3);
  struct Case {
    int index;
    Vec2 pos;
  };
  // Positions are cell centres measured from the grid's centre. The first is at x = -540 + 150 =
  // -390 and y = 500 - 100 = 400. Columns are 360 apart and rows 240, so index 3 opens the second
  // row at y = 160.
  for (Case c : {Case{0, {-390, 400}}, Case{2, {330, 400}}, Case{3, {-390, 160}}}) {
    Vec3 p = grid.Children()[c.index]->LocalPosition();
    EXPECT_NEAR(p.x, c.pos.x, 1e-4) << c.index;
    EXPECT_NEAR(p.y, c.pos.y, 1e-4) << c.index;
  }
}

}  // namespace
}  // namespace eng
