#pragma once
#include <vector>

#include "engine/math/Vec.h"

namespace eng {

class World;
class Object;
class Canvas;

// One user-interface object in drawing order (back to front): drawing walks this list forwards
// and hit-testing backwards, so what is seen on top is what a tap reaches.
struct UiEntry {
  Object* object;
  Canvas* canvas;
  int layer;  // sorting-layer index of the canvas
  int order;  // canvas order within the layer
};

std::vector<UiEntry> UiDrawOrder(World& world);

}  // namespace eng
