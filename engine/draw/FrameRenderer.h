#pragma once
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/draw/Affine2.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Raster.h"
#include "engine/draw/TextCache.h"
#include "engine/render/Sprite.h"

namespace eng {

class World;
class Object;
class Camera;
class SpriteRenderer;
class LineRenderer;
class SkeletonAnimator;

// Draws one frame of a world's render model onto an RGBA32 surface showing the 1080x1920 design
// screen: at its size, or scaled to a smaller surface of the same shape (a device too slow to fill
// the full screen each frame):
//   1. the main camera's background;
//   2. sprites, lines, skeleton rigs and camera-bound canvases by sorting layer, order, creation;
//   3. screen canvases in UiDrawOrder.
// Everything is tessellated into triangles and filled by the Raster with alpha blending; texts
// are rendered by SDL_ttf. Without a main camera only the canvases are drawn, over black.
class FrameRenderer {
 public:
  // Throws std::runtime_error when a font file cannot be read.
  explicit FrameRenderer(TextCache::FontFiles fonts = {});

  // Throws std::runtime_error when SDL_ttf fails to render a text.
  void Draw(World& world, SDL_Surface& target);
  // The same frame through another painter whose target is `width` x `height` pixels.
  void Draw(World& world, Painter& painter, int width, int height);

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

  Raster raster_;
  Painter* painter_ = nullptr;  // during Draw
  TextCache texts_;
  Affine2 toTarget_;        // design pixels to the target's
  Mesh mesh_;               // scratch, reused by every draw
  std::vector<Vec2> path_;  // scratch
};

}  // namespace eng
