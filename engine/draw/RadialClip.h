#pragma once
#include <cstddef>

#include "engine/draw/Mesh.h"

namespace eng {

// Keeps only the share `amount` (0..1) of the triangles from `firstIndex` on that lies in the
// sector starting straight up (+y) from the origin and turning clockwise in a y-up space: 0.25 is
// the top-right quadrant. Triangles are cut exactly at the sector's edges.
void RadialClip(Mesh& mesh, size_t firstIndex, float amount);

}  // namespace eng
