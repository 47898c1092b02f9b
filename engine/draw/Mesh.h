#pragma once
#include <SDL.h>

#include <vector>

#include "engine/math/Vec.h"

namespace eng {

// Coloured triangles in some 2D space, built by the tessellators and mapped to pixels when appended
// to the Raster. Reused across draws, so clearing keeps the capacity.
struct Mesh {
  std::vector<Vec2> points;
  std::vector<SDL_Color> colors;
  std::vector<int> indices;  // three per triangle

  void Clear() {
    points.clear();
    colors.clear();
    indices.clear();
  }
  int AddVertex(Vec2 p, SDL_Color c) {
    points.push_back(p);
    colors.push_back(c);
    return static_cast<int>(points.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

}  // namespace eng
