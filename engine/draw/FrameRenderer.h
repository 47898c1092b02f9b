#pragma once
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/draw/Affine2.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/TextCache.h"
#include "engine/render/Sprite.h"

namespace eng {

class World;
class Object;
class Camera;
class SpriteRenderer;
class LineRenderer;
class SkeletonAnimator;

// Draws one frame of a world's render model onto an SDL renderer whose drawing area is the
// 1080x1920 design screen (a surface of that size, or a logical size):
//   1. the main camera's background;
//   2. sprites, lines, skeleton rigs and camera-bound canvases by sorting layer, order, creation;
//   3. screen canvases in UiDrawOrder.
// Everything is tessellated into triangles for SDL_RenderGeometry with alpha blending; texts go
// through SDL_ttf. Without a main camera only the canvases are drawn, over black.
class FrameRenderer {
 public:
  enum class Backdrop {
    ClearTarget,  // the whole target takes the background colour
    FillScreen,   // only the design screen does; what lies outside (letterbox bars) is kept
  };

  // Throws std::runtime_error when a font file cannot be read.
  explicit FrameRenderer(SDL_Renderer* renderer, TextCache::FontFiles fonts = {});

  // Throws std::runtime_error when SDL fails to draw or SDL_ttf to render a text.
  void Draw(World& world, Backdrop backdrop = Backdrop::ClearTarget);

 private:
  struct Fill {
    Color color;
    Color outline;
    float outlineWidth;
    float radialAmount;  // 1: the whole shape
  };

  void DrawSprite(const SpriteRenderer& sprite, const Camera& camera);
  void DrawLine(const LineRenderer& line, const Camera& camera);
  void DrawRig(const SkeletonAnimator& rig, const Camera& camera);
  void DrawUiObject(const Object& object);
  void DrawShape(Shape shape, Vec2 size, float corner, std::span<const Vec2> points, const Fill& fill,
                 const Affine2& toPixels);

  SDL_Renderer* renderer_;
  DrawList list_;
  TextCache texts_;
  Mesh mesh_;               // scratch, reused by every draw
  std::vector<Vec2> path_;  // scratch
};

}  // namespace eng
