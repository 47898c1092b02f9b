#pragma once
#include <SDL.h>

#include <array>
#include <vector>

#include "engine/draw/Affine2.h"
#include "engine/draw/Mesh.h"

namespace eng {

// Batches untextured triangles into as few SDL_RenderGeometry calls as the drawing order allows:
// a textured quad (a text) flushes what came before it so layering stays exact. Opaque meshes are
// drawn without blending, which gives the same pixels: SDL's software renderer writes those
// straight to the target, while each blended triangle goes through a temporary surface the size
// of its bounding box. Every triangle gets vertices of its own: SDL's software renderer turns two
// triangles sharing an edge into a rectangle fill when they form an axis-aligned rectangle, and
// that fill always blends, at about three times the cost of the triangles. Triangles wholly off
// the design screen are dropped.
class DrawList {
 public:
  explicit DrawList(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Appends the mesh with its points mapped to renderer pixels.
  void Append(const Mesh& mesh, const Affine2& toPixels);
  // Corners in order top-left, top-right, bottom-right, bottom-left of the texture.
  void DrawTexturedQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, SDL_Color tint);
  void Flush();

 private:
  void AddTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

  SDL_Renderer* renderer_;
  bool opaque_ = true;  // of what is batched
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Vertex> mapped_;  // scratch of Append
};

}  // namespace eng
