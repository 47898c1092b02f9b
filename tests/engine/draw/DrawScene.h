/*
 * Gives drawing tests a ready scene, short ways to fill it and pixel checks on the result. A test
 * adds sprites or canvases, calls Render, then reads colours back by screen or world position and
 * compares them with Near. Reads return the last rendered frame, so a change to the world shows
 * only after another Render.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/OffscreenFrame.h"
#include "engine/content/BindContext.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace eng::test {

// A world with sorting layers and a main camera on a black background, rendered offscreen.
// The camera sits at (2, 1) with half height 5, so world (2, 1) is the centre of the frame.
struct DrawScene {
  World world;
  Camera* camera;
  OffscreenFrame frame;

  DrawScene() {
    // Listed from bottom to top: a sprite in Popup covers one in Character whatever their orders.
    world.AddSystem<SortingLayers>(std::vector<std::string>{"Default", "Background", "Character", "Popup"});
    Object& cam = world.CreateObject("Main Camera");
    cam.SetPosition({2, 1, -10});
    camera = cam.AddComponent<Camera>();
    Bind(*camera, {{"background", "#000000"}});
  }

  template <class T>
  static void Bind(T& target, const Json& fields) {
    BindContext ctx(nullptr, "test");
    BindFields(fields, target, ctx);
  }

  // Creation order matters to callers: with equal layer and order, the sprite added later is drawn
  // on top.
  SpriteRenderer& AddSprite(Vec3 position, Sprite sprite, Color color, const std::string& layer = "Default",
                            int order = 0) {
    Object& o = world.CreateObject("sprite");
    o.SetPosition(position);
    auto* r = o.AddComponent<SpriteRenderer>();
    r->SetSprite(std::move(sprite));
    r->SetColor(color);
    r->SetSortingLayer(layer);
    r->SetOrder(order);
    return *r;
  }

  Object& AddCanvas(CanvasMode mode, const std::string& layer = "Default") {
    Object& o = world.CreateObject("canvas");
    auto* c = o.AddComponent<Canvas>();
    // The mode decides just this: a canvas given no camera is laid out on the screen and drawn
    // over the sprites.
    if (mode == CanvasMode::Camera) c->SetCamera(camera);
    c->SetSortingLayer(layer);
    return o;
  }

  void Render() { frame.Render(world); }

  // The frame's pixel under a design-screen point (origin bottom left, y up).
  SDL_Color AtScreen(Vec2 screen) const {
    // Image rows run downwards, so y is flipped: 576 becomes row 1920 - 576 = 1344. A y of 0 gives
    // row 1920, one past the last. Flooring before the cast keeps -0.5 at -1 instead of pulling it
    // into column 0.
    return frame.PixelAt(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(kScreenHeight - screen.y)));
  }
  // The point must lie in view: at 192 pixels a unit, x from about -0.8 to 4.8 and y from -4 to 6.
  SDL_Color AtWorld(Vec3 world) const {
    Vec3 s = camera->WorldToScreenPoint(world);
    return AtScreen({s.x, s.y});
  }
};

inline Sprite Box(Vec2 size, Shape shape = Shape::Rect) {
  Sprite s;
  s.shape = shape;
  s.size = size;
  return s;
}

// Points are in the object's local units, around its origin, and may form a concave outline.
inline Sprite PolygonOf(std::vector<Vec2> points) {
  Sprite s;
  s.shape = Shape::Polygon;
  s.points = std::move(points);
  return s;
}

inline bool Close(SDL_Color got, SDL_Color want, int tolerance) {
  // The 8-bit channels arrive as int, so a difference can go below zero without wrapping. A
  // difference equal to the tolerance still passes.
  auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
  return !(off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a));
}

// Channels within `tolerance` of the expected 8-bit values (rounding differs between blenders).
inline ::testing::AssertionResult Near(SDL_Color got, SDL_Color want, int tolerance = 2) {
  // Channels are converted to int for the message because an 8-bit value would print as a
  // character.
  if (!Close(got, want, tolerance))
    return ::testing::AssertionFailure() << "got (" << int{got.r} << "," << int{got.g} << "," << int{got.b} << ","
                                         << int{got.a} << ") want (" << int{want.r} << "," << int{want.g} << ","
                                         << int{want.b} << "," << int{want.a} << ")";
  return ::testing::AssertionSuccess();
}

// Alpha is 255 because the frame stays opaque after blending, and Close compares alpha as well.
inline constexpr SDL_Color kBlack{0, 0, 0, 255};
inline constexpr SDL_Color kRed{255, 0, 0, 255};
inline constexpr SDL_Color kGreen{0, 255, 0, 255};
inline constexpr SDL_Color kBlue{0, 0, 255, 255};

}  // namespace eng::test
