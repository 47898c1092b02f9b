#pragma once
#include <span>

#include "engine/draw/Mesh.h"

namespace eng {

// Triangles covering a convex outline (a fan from its first point).
void FillConvex(Mesh& mesh, std::span<const Vec2> path, SDL_Color color);

// Triangles covering a simple polygon of either winding, concave or not, by ear clipping. A
// self-intersecting outline has no proper triangulation; what is left when no ear is found is
// drawn as a fan rather than dropped.
void FillPolygon(Mesh& mesh, std::span<const Vec2> path, SDL_Color color);

}  // namespace eng
