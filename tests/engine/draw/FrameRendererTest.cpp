/*
 * Draws small scenes into an offscreen frame and compares single pixels with the colours expected
 * there. A test builds its objects, calls Render and then samples by world point, screen point or
 * image pixel; the samples show the last rendered frame, so a changed scene must be rendered again
 * first. The camera looks at world (2, 1), which is the middle of a 1080 by 1920 screen. Screen y
 * runs upwards while image rows run down from the top, so a row is 1920 minus the screen y. Sample
 * points mostly sit a little inside or outside an edge, which catches errors of position and size
 * as well as of colour.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/LineRenderer.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/draw/DrawScene.h"

namespace eng::test {
namespace {

TEST(FrameRenderer, SpriteLandsWhereTheCameraPutsIt) {
  DrawScene s;
  s.AddSprite({4, -1, 0}, Box({1, 2}), {1, 0, 0, 1});
  s.Render();
  // 192 pixels a unit: world (4, -1) is screen (924, 576), image row 1344.
  Vec3 centre = s.camera->WorldToScreenPoint({4, -1, 0});
  EXPECT_FLOAT_EQ(centre.x, 924);
  EXPECT_FLOAT_EQ(centre.y, 576);
  EXPECT_TRUE(Near(s.frame.PixelAt(924, 1344), kRed));
  struct Probe {
    Vec3 world;
    SDL_Color want;
  };
  // The box covers x 3.5 to 4.5 and y -2 to 0. Two probes lie just inside opposite corners and the
  // other four lie 0.05 units, about 10 pixels, beyond each side.
  for (const Probe& p : {Probe{{4.45f, -1.95f, 0}, kRed}, Probe{{3.55f, -0.05f, 0}, kRed},
                         Probe{{4.55f, -1, 0}, kBlack}, Probe{{3.45f, -1, 0}, kBlack},
                         Probe{{4, 0.05f, 0}, kBlack}, Probe{{4, -2.05f, 0}, kBlack}})
    EXPECT_TRUE(Near(s.AtWorld(p.world), p.want)) << p.world.x << "," << p.world.y;
}

TEST(FrameRenderer, ObjectTransformAppliesToTheShape) {
  // A unit square lying right of its object's origin shows which way the transform turned it.
  struct Case {
    const char* name;
    Quat rotation;
    Vec3 scale;
    Vec3 filled, empty;
  };
  // The square spans 0 to 1 along its parent's x axis, and the parent stands at (2, 1). Unturned
  // it covers world x 2 to 3; turned half about y it covers 1 to 2; turned a quarter about z it
  // covers y 1 to 2; scaled by 3 it reaches x 5, so 4.5 is filled.
  const Case cases[] = {
      {"identity", Quat::Identity(), {1, 1, 1}, {2.5f, 1, 0}, {1.5f, 1, 0}},
      {"half turn about y mirrors", Quat::Euler(0, 180, 0), {1, 1, 1}, {1.5f, 1, 0}, {2.5f, 1, 0}},
      {"quarter turn about z", Quat::Euler(0, 0, 90), {1, 1, 1}, {2, 1.5f, 0}, {2, 0.5f, 0}},
      {"scaled", Quat::Identity(), {3, 1, 1}, {4.5f, 1, 0}, {1.5f, 1, 0}},
  };
  for (const Case& c : cases) {
    DrawScene s;
    Object& parent = s.world.CreateObject("parent");
    parent.SetPosition({2, 1, 0});
    parent.SetRotation(c.rotation);
    parent.SetLocalScale(c.scale);
    SpriteRenderer& r = s.AddSprite({}, PolygonOf({{0, -0.5f}, {1, -0.5f}, {1, 0.5f}, {0, 0.5f}}), {0, 1, 0, 1});
    // With false the sprite keeps its local pose, so it takes on the parent's place, turn and
    // scale. With true it would stay where it was in the world and the case would show nothing.
    r.object().SetParent(&parent, false);
    s.Render();
    EXPECT_TRUE(Near(s.AtWorld(c.filled), kGreen)) << c.name;
    EXPECT_TRUE(Near(s.AtWorld(c.empty), kBlack)) << c.name;
  }
}

TEST(FrameRenderer, ShapesCoverTheirOwnOutlineOnly) {
  DrawScene s;
  Sprite round = Box({2, 2}, Shape::RoundRect);
  round.corner = 0.8f;
  s.AddSprite({0.5f, 4, 0}, round, {0, 1, 0, 1});
  // The half axes are 1 and 0.5. The box corner probe at (3.9, 4.4) gives 0.9² + 0.8² = 1.45, more
  // than 1, so it is outside the ellipse though inside its box.
  s.AddSprite({3, 4, 0}, Box({2, 1}, Shape::Ellipse), {0, 1, 0, 1});
  // A concave arrow head: its notch at the back must stay empty.
  s.AddSprite({2, 0, 0}, PolygonOf({{-1, -1}, {1, 0}, {-1, 1}, {0, 0}}), {0, 1, 0, 1});
  Sprite outlined = Box({2, 2});
  outlined.outline = {0, 0, 1, 1};
  // The outline straddles the edge, 0.1 to each side. The top edge is at y -2, so -1.95 is still
  // blue and -1.85 is past it; the left edge is at x 0, so 0.03 is blue as well.
  outlined.outlineWidth = 0.2f;
  s.AddSprite({1, -3, 0}, outlined, {1, 0, 0, 1});
  s.Render();
  struct Probe {
    const char* what;
    Vec3 world;
    SDL_Color want;
  };
  const Probe probes[] = {
      {"round rect centre", {0.5f, 4, 0}, kGreen},
      {"round rect edge middle", {-0.45f, 4, 0}, kGreen},
      {"round rect cut corner", {-0.45f, 4.95f, 0}, kBlack},
      {"ellipse centre", {3, 4, 0}, kGreen},
      {"ellipse end of the long axis", {3.95f, 4, 0}, kGreen},
      {"ellipse box corner", {3.9f, 4.4f, 0}, kBlack},
      {"arrow tip", {2.9f, 0, 0}, kGreen},
      {"arrow barb", {1.2f, -0.85f, 0}, kGreen},
      {"arrow notch", {1.5f, 0, 0}, kBlack},
      {"outlined fill", {1, -3, 0}, kRed},
      {"outline on the edge", {0.03f, -3, 0}, kBlue},
      {"outline just outside", {1, -1.95f, 0}, kBlue},
      {"beyond the outline", {1, -1.85f, 0}, kBlack},
  };
  for (const Probe& p : probes) EXPECT_TRUE(Near(s.AtWorld(p.world), p.want)) << p.what;
}

TEST(FrameRenderer, SortingLayerThenOrderThenCreationDecideWhatIsOnTop) {
  struct Case {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    bool firstOnTop;
  };
  // The unknown layer loses to Background in spite of its order of 9 against 0, so it ranks below
  // Background and does not share its place. If it shared it, the higher order would win.
  const Case cases[] = {
      {"higher layer wins over order", "Popup", -5, "Character", 50, true},
      {"higher layer created first", "Character", 0, "Background", 0, true},
      {"unknown layer sorts as the first", "Nowhere", 9, "Background", 0, false},
      {"same layer, higher order", "Character", 2, "Character", 1, true},
      {"same layer and order: later on top", "Character", 1, "Character", 1, false},
  };
  for (const Case& c : cases) {
    DrawScene s;
    // Both sprites are opaque and cover the same square, so the sampled colour tells which was
    // drawn last.
    s.AddSprite({2, 1, 0}, Box({2, 2}), {1, 0, 0, 1}, c.firstLayer, c.firstOrder);
    s.AddSprite({2, 1, 0}, Box({2, 2}), {0, 0, 1, 1}, c.secondLayer, c.secondOrder);
    s.Render();
    EXPECT_TRUE(Near(s.AtWorld({2, 1, 0}), c.firstOnTop ? kRed : kBlue)) << c.name;
  }
}

TEST(FrameRenderer, CameraCanvasSortsAmongTheLayersAndScreenCanvasGoesOverAll) {
  DrawScene s;
  // Adds a 200 pixel square centred on the given canvas position.
  auto panel = [&](Object& canvas, Vec2 at, Color color) {
    Object& o = s.world.CreateObject("panel", &canvas);
    o.SetLocalPosition({at.x, at.y, 0});
    o.AddComponent<UiRect>()->SetSize({200, 200});
    o.AddComponent<UiImage>()->SetColor(color);
  };
  // Screen (540, 960) is world (2, 1); (740, 960) is world (3.04, 1).
  s.AddSprite({2, 1, 0}, Box({3, 1}), {1, 0, 0, 1}, "Character");
  // Order 1 puts this sprite above the camera canvas although both are on the Popup layer.
  s.AddSprite({3.04f, 1, 0}, Box({0.5f, 0.5f}), {1, 0, 0, 1}, "Popup", 1);
  Object& camCanvas = s.AddCanvas(CanvasMode::Camera, "Popup");
  panel(camCanvas, {540, 960}, {0, 1, 0, 1});  // over the Character sprite
  panel(camCanvas, {740, 960}, {0, 1, 0, 1});  // under the later Popup sprite
  Object& low = s.AddCanvas(CanvasMode::Camera, "Background");
  panel(low, {340, 960}, {0, 1, 0, 1});  // under the Character sprite
  Object& screen = s.AddCanvas(CanvasMode::Screen, "Default");
  panel(screen, {1000, 1800}, {0, 0, 1, 1});
  // Placed by converting the panel's screen point back to world space, so the two overlap. Even
  // the Popup layer with order 100 must not lift a sprite over a screen canvas.
  s.AddSprite(s.camera->ScreenToWorldPoint({1000, 1800, 0}), Box({1, 1}), {1, 0, 0, 1}, "Popup", 100);
  s.Render();
  EXPECT_TRUE(Near(s.AtScreen({540, 960}), kGreen));
  EXPECT_TRUE(Near(s.AtScreen({740, 960}), kRed));
  // Pixel 300 lies both in the low panel, 240 to 440, and in the wide red sprite, 252 to 828, but
  // left of the green panel that starts at 440.
  EXPECT_TRUE(Near(s.AtScreen({300, 960}), kRed));
  EXPECT_TRUE(Near(s.AtScreen({1000, 1800}), kBlue));
}

TEST(FrameRenderer, AlphaBlendsAndColoursClamp) {
  DrawScene s;
  s.AddSprite({0, 1, 0}, Box({2, 2}), {1, 0, 0, 1});
  s.AddSprite({0, 1, 0}, Box({2, 2}), {0, 0, 1, 0.5f});                  // blue half over red
  s.AddSprite({3, 1, 0}, Box({1, 1}), {1, 1, 1, 0.5f});                  // white half over black
  s.AddSprite({4, 3, 0}, Box({1, 1}), {2, -1, 0.5f, 7});                 // out of range: clamps
  SpriteRenderer& hidden = s.AddSprite({2, 4, 0}, Box({1, 1}), {1, 1, 1, -0.5f});  // fully clear
  s.Render();
  // Half of the red stays and half of the blue is added, 127.5 each, which rounding puts at 127 or
  // 128.
  EXPECT_TRUE(Near(s.AtWorld({0, 1, 0}), {128, 0, 127, 255}));
  EXPECT_TRUE(Near(s.AtWorld({3, 1, 0}), {128, 128, 128, 255}));
  EXPECT_TRUE(Near(s.AtWorld({4, 3, 0}), {255, 0, 128, 255}));
  // An alpha of -0.5 clamps to 0, so the black background shows through unchanged.
  EXPECT_TRUE(Near(s.AtWorld(hidden.object().Position()), kBlack));
}

// Covers the two separate ways to hide a sprite: switching off the renderer alone and deactivating
// its whole object.
TEST(FrameRenderer, InactiveAndDisabledRenderersAreNotDrawn) {
  DrawScene s;
  SpriteRenderer& off = s.AddSprite({0, 1, 0}, Box({1, 1}), {1, 0, 0, 1});
  off.SetEnabled(false);
  SpriteRenderer& hidden = s.AddSprite({4, 1, 0}, Box({1, 1}), {1, 0, 0, 1});
  hidden.object().SetActive(false);
  s.Render();
  EXPECT_TRUE(Near(s.AtWorld({0, 1, 0}), kBlack));
  EXPECT_TRUE(Near(s.AtWorld({4, 1, 0}), kBlack));
}

TEST(FrameRenderer, LineRunsFromStartToEndColourAndWidth) {
  DrawScene s;
  Object& o = s.world.CreateObject("laser");
  o.SetPosition({2, 1, 0});
  auto* line = o.AddComponent<LineRenderer>();
  DrawScene::Bind(*line, {{"points", {{-2, 0, 0}, {2, 0, 0}}},
                          {"startColor", "#ff0000"},
                          {"endColor", "#0000ff"},
                          {"startWidth", 0.2},
                          {"endWidth", 1.0}});
  s.Render();
  // The points are relative to the object, so the line runs from world x 0 to 4. At 0.05 it is
  // 1/80 of the way along, and 255 / 80 is about 3, which gives 252 red and 3 blue. The last
  // argument widens the colour tolerance.
  EXPECT_TRUE(Near(s.AtWorld({0.05f, 1, 0}), {252, 0, 3, 255}, 4));
  EXPECT_TRUE(Near(s.AtWorld({3.95f, 1, 0}), {3, 0, 252, 255}, 4));
  EXPECT_TRUE(Near(s.AtWorld({2, 1, 0}), {128, 0, 128, 255}, 4));
  // Half width 0.1 at the start and 0.5 at the end.
  EXPECT_TRUE(Near(s.AtWorld({0.1f, 1.2f, 0}), kBlack));
  // At x 3.9 the line is 97.5% along, so its half width is 0.1 + 0.4 * 0.975 = 0.49. A point 0.4
  // above the middle is inside and one 0.6 above is outside.
  EXPECT_TRUE(Near(s.AtWorld({3.9f, 1.4f, 0}), {6, 0, 249, 255}, 4));
  EXPECT_TRUE(Near(s.AtWorld({3.9f, 1.6f, 0}), kBlack));
}

TEST(FrameRenderer, LineInLocalSpaceFollowsItsObject) {
  DrawScene s;
  Object& o = s.world.CreateObject("beam");
  o.SetPosition({2, 1, 0});
  o.SetRotation(Quat::Euler(0, 0, 90));
  auto* line = o.AddComponent<LineRenderer>();
  DrawScene::Bind(*line, {{"points", {{0, 0, 0}, {3, 0, 0}}}, {"startColor", "#00ff00"}, {"endColor", "#00ff00"},
                          {"startWidth", 0.4}, {"endWidth", 0.4}});
  s.Render();
  // The quarter turn makes the line run up from (2, 1) to (2, 4). The black probe beside it would
  // be green if the rotation were ignored.
  EXPECT_TRUE(Near(s.AtWorld({2, 3, 0}), kGreen));
  EXPECT_TRUE(Near(s.AtWorld({3, 1.05f, 0}), kBlack));
}

TEST(FrameRenderer, SkeletonPartsFollowTheirBones) {
  // An arm bone at (1, 0) turned a quarter; its part reaches 1 unit along the bone, i.e. upwards.
  std::vector<BoneData> bones{{"root", -1, {}, 0}, {"arm", 0, {1, 0, 90, 1, 1}, 1}};
  PartData part;
  part.name = "arm";
  part.bone = 1;
  part.offset = {0.5f, 0};
  part.size = {1, 0.2f};
  part.color = {1, 0, 0, 1};
  auto rig = std::make_shared<const SkeletonData>("rig", bones, std::vector<PartData>{part}, std::vector<Animation>{},
                                                  std::vector<SkeletonData::MixPair>{}, 0.2f);
  DrawScene s;
  Object& o = s.world.CreateObject("character");
  o.SetPosition({2, 1, 0});
  auto* animator = o.AddComponent<SkeletonAnimator>();
  animator->SetData(rig);
  s.Render();
  // The object at (2, 1) puts the arm bone at (3, 1). The part is centred half a unit along the
  // bone and is 1 long, so it covers y 1 to 2. The probe at (3.5, 1) would be red if the bone's
  // turn were lost.
  EXPECT_TRUE(Near(s.AtWorld({3, 1.5f, 0}), kRed));
  EXPECT_TRUE(Near(s.AtWorld({3, 1.95f, 0}), kRed));
  EXPECT_TRUE(Near(s.AtWorld({3.5f, 1, 0}), kBlack));
  EXPECT_TRUE(Near(s.AtWorld({3, 2.1f, 0}), kBlack));

  // The rig sorts among the sprites by its own layer.
  s.AddSprite({3, 1.5f, 0}, Box({0.5f, 0.5f}), {0, 0, 1, 1}, "Background");
  s.Render();
  // Until a layer is set, the rig sorts below Background, so the new sprite covers it.
  EXPECT_TRUE(Near(s.AtWorld({3, 1.5f, 0}), kBlue));
  animator->SetSortingLayer("Character");
  s.Render();
  EXPECT_TRUE(Near(s.AtWorld({3, 1.5f, 0}), kRed));
}

TEST(FrameRenderer, NoCameraDrawsCanvasesOverBlack) {
  // A bare World is used here because DrawScene brings a camera of its own.
  World world;
  Object& canvas = world.CreateObject("canvas");
  canvas.AddComponent<Canvas>();
  Object& panel = world.CreateObject("panel", &canvas);
  panel.SetLocalPosition({540, 960, 0});
  panel.AddComponent<UiRect>()->SetSize({100, 100});
  panel.AddComponent<UiImage>()->SetColor({0, 1, 0, 1});
  OffscreenFrame frame;
  frame.Render(world);
  EXPECT_TRUE(Near(frame.PixelAt(540, 960), kGreen));
  EXPECT_TRUE(Near(frame.PixelAt(10, 10), kBlack));
}

TEST(FrameRenderer, SmallerTargetShowsTheWholeScreenScaled) {
  // A sprite, a screen-canvas panel and a text drawn on a half-size surface land at half the
  // design positions: the frame is the same picture at a quarter of the pixels.
  DrawScene s;
  s.AddSprite({4, -1, 0}, Box({1, 2}), {1, 0, 0, 1});
  Object& canvas = s.AddCanvas(CanvasMode::Screen);
  Object& panel = s.world.CreateObject("panel");
  panel.SetParent(&canvas, false);
  // Screen y 1700 is image row 1920 - 1700 = 220, where the green probe looks. The panel reaches
  // from x 100 to 300, which leaves the probe at 320 just outside.
  panel.SetPosition({200, 1700, 0});
  panel.AddComponent<UiRect>()->SetSize({200, 100});
  panel.AddComponent<UiImage>()->SetColor({0, 1, 0, 1});
  s.Render();
  FrameRenderer renderer;
  SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(half, nullptr);
  renderer.Draw(s.world, *half);
  auto at = [half](int x, int y) {
    // Rows are pitch bytes apart, which may be more than width * 4. RGBA32 stores the bytes in the
    // order r, g, b, a on any platform, so they can be read one by one.
    const auto* p = static_cast<const uint8_t*>(half->pixels) + y * half->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
  };
  struct Probe {
    int x, y;  // design pixels from the top left
    SDL_Color want;
  };
  for (const Probe& p : {Probe{924, 1344, kRed}, Probe{1050, 1344, kBlack}, Probe{200, 220, kGreen},
                         Probe{320, 220, kBlack}, Probe{40, 40, kBlack}}) {
    EXPECT_TRUE(Near(s.frame.PixelAt(p.x, p.y), p.want)) << "full size at " << p.x << "," << p.y;
    // The probe coordinates are all even, so halving them loses nothing.
    EXPECT_TRUE(Near(at(p.x / 2, p.y / 2), p.want)) << "half size at " << p.x << "," << p.y;
  }
  // The test owns this surface. The checks since its creation was confirmed are EXPECTs, which
  // carry on after a failure; an ASSERT among them would return early and leak it.
  SDL_FreeSurface(half);
}

}  // namespace
}  // namespace eng::test
