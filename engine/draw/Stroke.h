#pragma once
#include <vector>

#include "engine/draw/Mesh.h"

namespace eng {

struct StrokePoint {
  Vec2 position;
  float halfWidth;
  SDL_Color color;
};

// A band of quads centred on the path, with mitred joins (capped at a few widths so a hairpin
// does not spike). An open path ends square at its first and last points; a closed one joins its
// last point to the first. Repeated points are skipped. Width and colour run linearly from each
// point to the next.
void Stroke(Mesh& mesh, std::vector<StrokePoint> path, bool closed);

}  // namespace eng
