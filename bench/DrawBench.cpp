#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "engine/backend/OffscreenFrame.h"
#include "engine/content/BindContext.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace {

using namespace eng;

// How much a frame asks of the rasterizer: opaque spans are filled at memory speed, blended ones
// pixel by pixel at several times the cost.
struct Load {
  float minSize, maxSize;  // sprite sides in world units (192 pixels each)
  float translucentShare;  // of sprites and lines
};
// A level frame: props of 40 to 230 pixels, a few of them see-through (shadows, fades): about
// 1.5 screens of sprite area over the background.
constexpr Load kLevel{0.2f, 1.2f, 0.15f};
// A stress frame: sprites of 60 to 480 pixels, all see-through: over 5 screens of blended area.
constexpr Load kStress{0.3f, 2.5f, 1.0f};

// 150 sprites over the whole view (100 rectangles, a third of them unturned, some rounded and
// outlined; 50 polygons of 16 corners, half of them concave stars), 20 three-point lines and 10
// labels.
struct BusyScene {
  World world;
  std::mt19937 rng{7};

  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  Color AnyColor(float translucentShare) {
    return {Uniform(0, 1), Uniform(0, 1), Uniform(0, 1), Uniform(0, 1) < translucentShare ? 0.6f : 1.0f};
  }
  Vec3 InView() { return {Uniform(-2.8f, 2.8f), Uniform(-5, 5), 0}; }

  explicit BusyScene(Load load) {
    world.AddSystem<SortingLayers>(std::vector<std::string>{"Default", "Background", "Character", "Popup"});
    world.CreateObject("camera").AddComponent<Camera>();
    const char* layers[] = {"Background", "Character", "Default"};
    for (int i = 0; i < 150; ++i) {
      Object& o = world.CreateObject("sprite");
      o.SetPosition(InView());
      if (i % 3 != 0) o.SetRotation(Quat::Euler(0, 0, Uniform(0, 360)));
      Sprite s;
      if (i < 100) {
        s.shape = i % 4 == 0 ? Shape::RoundRect : Shape::Rect;
        s.size = {Uniform(load.minSize, load.maxSize), Uniform(load.minSize, load.maxSize)};
        s.corner = 0.2f;
        if (i % 5 == 0) {
          s.outline = {0, 0, 0, 1};
          s.outlineWidth = 0.05f;
        }
      } else {
        s.shape = Shape::Polygon;
        float r = Uniform(load.minSize, load.maxSize) / 2;
        for (int k = 0; k < 16; ++k) {
          float a = static_cast<float>(2 * std::numbers::pi * k / 16);
          float rk = i % 2 == 0 && k % 2 == 1 ? r / 2 : r;
          s.points.push_back({rk * std::cos(a), rk * std::sin(a)});
        }
      }
      auto* sr = o.AddComponent<SpriteRenderer>();
      sr->SetSprite(std::move(s));
      sr->SetColor(AnyColor(load.translucentShare));
      sr->SetSortingLayer(layers[i % 3]);
      sr->SetOrder(i % 7);
    }
    BindContext ctx(nullptr, "bench");
    for (int i = 0; i < 20; ++i) {
      auto* line = world.CreateObject("line").AddComponent<LineRenderer>();
      Vec3 a = InView(), b = InView(), c = InView();
      BindFields(Json{{"points", {{a.x, a.y, 0}, {b.x, b.y, 0}, {c.x, c.y, 0}}},
                      {"useWorldSpace", true},
                      {"startColor", "#ff0000"},
                      {"endColor", Uniform(0, 1) < load.translucentShare ? "#0000ff99" : "#0000ff"},
                      {"startWidth", 0.05},
                      {"endWidth", 0.2}},
                 *line, ctx);
    }
    Object& canvas = world.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 10; ++i) {
      Object& o = world.CreateObject("label", &canvas);
      o.SetLocalPosition({540, 150.0f + 170 * i, 0});
      o.AddComponent<UiRect>()->SetSize({900, 120});
      auto* t = o.AddComponent<UiText>();
      BindFields(Json{{"text", "Level " + std::to_string(i + 1) + " - 120 coins"}, {"fontSize", 64}, {"bold", i % 2 == 0}},
                 *t, ctx);
      t->SetColor({1, 1, 1, 1});
    }
  }
};

void DrawFrame(benchmark::State& state, Load load) {
  BusyScene scene(load);
  OffscreenFrame frame;
  frame.Render(scene.world);  // the labels' textures are made once, as in play
  for (auto _ : state) frame.Render(scene.world);
}
BENCHMARK_CAPTURE(DrawFrame, level, kLevel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawFrame, stress, kStress)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
