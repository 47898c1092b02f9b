#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>

#include "engine/draw/Affine2.h"
#include "engine/draw/Mesh.h"

namespace eng {

// Draws coloured triangles and images straight into a 32-bit RGBA surface (SDL_PIXELFORMAT_RGBA32:
// bytes R, G, B, A), with straight-alpha "source over" blending. SDL's software renderer visits
// every pixel of a triangle's bounding box and sends each blended triangle through a temporary
// surface; filling spans row by row costs a fraction of that, which is what a frame budget of a
// few milliseconds at 1080x1920 needs.
//
// A pixel is covered when its centre lies inside the triangle; a centre exactly on an edge belongs
// to the triangle on its right (or below, for a horizontal edge), so triangles sharing an edge
// neither overlap nor leave a seam.
class Raster {
 public:
  // Nothing is drawn until a target is set; the surface must stay alive while it is the target.
  void SetTarget(SDL_Surface* target);

  void Clear(SDL_Color color);
  // Appends nothing: the mesh's triangles are drawn now, their points mapped to target pixels.
  void Draw(const Mesh& mesh, const Affine2& toPixels);
  // An RGBA32 image with its corners at top-left, top-right, bottom-right, bottom-left, sampled
  // bilinearly and multiplied by `tint`.
  void DrawImage(const SDL_Surface& image, const std::array<Vec2, 4>& corners, SDL_Color tint);

 private:
  struct Vertex {
    Vec2 p;
    SDL_Color c;
  };
  void FillTriangle(Vertex a, Vertex b, Vertex c);
  void CopyImage(const SDL_Surface& image, int left, int top, SDL_Color tint);

  uint8_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0, pitch_ = 0;
};

}  // namespace eng
