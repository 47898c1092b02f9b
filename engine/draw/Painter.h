#pragma once
#include <SDL.h>

#include <array>

#include "engine/draw/Affine2.h"
#include "engine/draw/Mesh.h"

namespace eng {

// Where FrameRenderer puts a frame's pixels: the software Raster, or a GPU that draws the same
// triangles and images with the same blending ("source over", straight alpha).
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void Clear(SDL_Color color) = 0;
  // The mesh's triangles, their points mapped to target pixels (y down).
  virtual void Draw(const Mesh& mesh, const Affine2& toPixels) = 0;
  // An RGBA32 image with its corners at top-left, top-right, bottom-right, bottom-left, sampled
  // bilinearly and multiplied by `tint`; drawn at its own size and upright it lands on whole pixels.
  virtual void DrawImage(const SDL_Surface& image, const std::array<Vec2, 4>& corners, SDL_Color tint) = 0;
};

}  // namespace eng
