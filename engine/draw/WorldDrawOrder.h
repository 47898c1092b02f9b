#pragma once
#include <cstddef>
#include <variant>
#include <vector>

#include "engine/ui/UiOrder.h"

namespace eng {

class World;
class SpriteRenderer;
class LineRenderer;
class SkeletonAnimator;

// A run of UiDrawOrder entries (indices [first, last)) belonging to one camera-bound canvas.
struct CanvasSpan {
  size_t first, last;
};

// One thing drawn among the world's sorting layers.
struct WorldDrawItem {
  int layer;     // sorting-layer index
  int order;     // order within the layer
  size_t index;  // creation order of the component, the last tie-breaker
  std::variant<const SpriteRenderer*, const LineRenderer*, const SkeletonAnimator*, CanvasSpan> what;
};

// The active and enabled world renderers, skeleton rigs and camera-bound canvases back to front:
// by sorting layer, then order, then creation. `ui` is UiDrawOrder(world); screen canvases are
// left out (they draw over the world). Rigs carry no sorting fields yet and sort as layer 0,
// order 0.
std::vector<WorldDrawItem> WorldDrawOrder(World& world, const std::vector<UiEntry>& ui);

}  // namespace eng
