/*
 * Builds a screen canvas for each case, renders it and judges the result from pixels alone.
 * Elements are placed in screen coordinates, where y grows upwards, while ink is counted in image
 * rows that grow downwards, so screen y becomes row 1920 - y. Colours are compared with a
 * tolerance because blending and glyph edges shift them.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "tests/engine/draw/DrawScene.h"

namespace eng::test {
namespace {

struct UiScene : DrawScene {
  Object& canvas = AddCanvas(CanvasMode::Screen);

  // The rect is centred on `at`: {540, 1500} with size {800, 120} covers x 140..940 and y
  // 1440..1560.
  Object& Element(Vec2 at, Vec2 size) {
    Object& o = world.CreateObject("element", &canvas);
    o.SetLocalPosition({at.x, at.y, 0});
    o.AddComponent<UiRect>()->SetSize(size);
    return o;
  }
  UiText& Text(Vec2 at, Vec2 size, const std::string& text, Color color, const char* align = "center") {
    auto* t = Element(at, size).AddComponent<UiText>();
    Bind(*t, {{"text", text}, {"fontSize", 80}, {"align", align}});
    t->SetColor(color);
    return *t;
  }

  // With no matching pixel the bounds keep their start values, minX above maxX, so they mean
  // something only when count is above zero.
  struct Ink {
    int count = 0;
    int minX = 1 << 30, maxX = -1;
  };
  // Pixels close to `color` inside the image rectangle [x0, x1) x [y0, y1).
  Ink InkIn(int x0, int y0, int x1, int y1, SDL_Color color, int tolerance = 8) const {
    Ink ink;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Close(frame.PixelAt(x, y), color, tolerance)) {
          ++ink.count;
          ink.minX = std::min(ink.minX, x);
          ink.maxX = std::max(ink.maxX, x);
        }
    return ink;
  }
};

TEST(UiDraw, RadialFillCoversItsShareClockwiseFromTheTop) {
  struct Case {
    float amount;
    bool topRight, bottomRight, bottomLeft, topLeft;
  };
  // Each further quarter fills one more quadrant clockwise, so 0.75 leaves just the top left
  // empty. An amount of 1.5 has to look like 1.
  const Case cases[] = {
      {0.25f, true, false, false, false}, {0.5f, true, true, false, false}, {0.75f, true, true, true, false},
      {1.0f, true, true, true, true},     {0.0f, false, false, false, false}, {1.5f, true, true, true, true},
  };
  for (const Case& c : cases) {
    UiScene s;
    auto* image = s.Element({540, 960}, {400, 400}).AddComponent<UiImage>();
    DrawScene::Bind(*image, {{"fillRadial", true}, {"fillAmount", c.amount}, {"color", "#00ff00"}});
    s.Render();
    auto at = [&](float dx, float dy) { return s.AtScreen({540 + dx, 960 + dy}); };
    SCOPED_TRACE(c.amount);
    EXPECT_TRUE(Near(at(100, 100), c.topRight ? kGreen : kBlack));
    EXPECT_TRUE(Near(at(100, -100), c.bottomRight ? kGreen : kBlack));
    EXPECT_TRUE(Near(at(-100, -100), c.bottomLeft ? kGreen : kBlack));
    EXPECT_TRUE(Near(at(-100, 100), c.topLeft ? kGreen : kBlack));
    // Cut along the vertical line at the top: just right of it filled, just left not (below 1).
    EXPECT_TRUE(Near(at(3, 150), c.amount > 0 ? kGreen : kBlack));
    EXPECT_TRUE(Near(at(-3, 150), c.amount >= 1 ? kGreen : kBlack));
    EXPECT_TRUE(Near(at(210, 0), kBlack));  // outside the rectangle
  }
}

TEST(UiDraw, ImageWithoutFillRadialIgnoresTheAmountAndHonoursAlpha) {
  UiScene s;
  auto* image = s.Element({540, 960}, {200, 200}).AddComponent<UiImage>();
  image->SetColor({1, 1, 1, 0.5f});
  image->SetFillAmount(0.1f);
  s.Render();
  // White at half alpha over black gives about 128. The point lies left of and below the centre,
  // where a radial fill of 0.1 would not reach, so colour here shows the amount was ignored.
  EXPECT_TRUE(Near(s.AtScreen({460, 900}), {128, 128, 128, 255}));
}

TEST(UiDraw, TextDrawsItsColourInsideItsRect) {
  UiScene s;
  s.Text({540, 960}, {600, 120}, "Hello", {0, 1, 0, 1});
  s.Render();
  // Screen rect 240..840 x 900..1020 is image rows 900..1020.
  auto inside = s.InkIn(240, 900, 840, 1020, kGreen);
  EXPECT_GT(inside.count, 500);
  // The wide tolerance also catches partly blended pixels, so faint ink straying more than 20 rows
  // from the rect is noticed.
  EXPECT_EQ(s.InkIn(0, 0, 1080, 880, kGreen, 120).count, 0);
  EXPECT_EQ(s.InkIn(0, 1040, 1080, 1920, kGreen, 120).count, 0);
  // Centred: the ink's middle is the rect's middle.
  EXPECT_NEAR((inside.minX + inside.maxX) / 2.0, 540, 6);
}

TEST(UiDraw, TextAlignsWithinItsRectAndFadesWithAlpha) {
  UiScene s;
  s.Text({540, 1500}, {800, 120}, "Left", {1, 0, 0, 1}, "left");
  s.Text({540, 1000}, {800, 120}, "Right", {1, 0, 0, 1}, "right");
  UiText& faded = s.Text({540, 500}, {800, 120}, "Faded", {1, 0, 0, 1});
  faded.SetColor({1, 0, 0, 0.5f});
  s.Render();
  auto left = s.InkIn(0, 360, 1080, 480, kRed);  // rows of screen y 1440..1560
  auto right = s.InkIn(0, 860, 1080, 980, kRed);
  ASSERT_GT(left.count, 0);
  ASSERT_GT(right.count, 0);
  EXPECT_NEAR(left.minX, 140, 12);
  EXPECT_NEAR(right.maxX, 940, 12);
  // Half-opaque red over black: no fully red pixel, but half-red ones.
  EXPECT_EQ(s.InkIn(0, 1360, 1080, 1480, kRed, 60).count, 0);
  // Half red is 127 away from full red, well outside the tolerance of 60 used just above.
  EXPECT_GT(s.InkIn(0, 1360, 1080, 1480, {128, 0, 0, 255}, 10).count, 200);
}

}  // namespace
}  // namespace eng::test
