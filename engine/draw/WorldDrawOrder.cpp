/*
 * Gathers the active renderers in one pass over the world's components, adds one item per run of
 * entries from a camera-mode canvas, then sorts them all together. The component pass must come
 * first, because it records the indices the canvas items look up.
 */
#include "engine/draw/WorldDrawOrder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/ui/Canvas.h"

namespace eng {

std::vector<WorldDrawItem> WorldDrawOrder(World& world, const std::vector<UiEntry>& ui) {
  auto* layers = world.FindSystem<SortingLayers>();
  auto layerOf = [layers](const Renderer& r) { return layers ? layers->Index(r.SortingLayer()) : 0; };

  std::vector<WorldDrawItem> items;
  std::unordered_map<const Canvas*, size_t> canvasIndex;
  size_t index = 0;
  world.ForEach<Component>([&](Component& c) {
    // Counts every component, drawn or not. Canvases are recorded before the active check, since
    // `ui` decides which of them appear.
    ++index;
    if (auto* canvas = dynamic_cast<const Canvas*>(&c)) {
      canvasIndex[canvas] = index;
      return;
    }
    if (!c.IsActiveAndEnabled()) return;
    if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&c))
      items.push_back({layerOf(*sprite), sprite->Order(), index, sprite});
    else if (auto* line = dynamic_cast<const LineRenderer*>(&c))
      items.push_back({layerOf(*line), line->Order(), index, line});
    else if (auto* rig = dynamic_cast<const SkeletonAnimator*>(&c))
      items.push_back({layerOf(*rig), rig->Order(), index, rig});
  });

  // UiDrawOrder keeps each canvas's entries together, so a canvas is one contiguous run.
  for (size_t i = 0; i < ui.size();) {
    size_t end = i + 1;
    while (end < ui.size() && ui[end].canvas == ui[i].canvas) ++end;
    // The run's first entry supplies the layer and order for the whole span.
    if (ui[i].canvas->Mode() == CanvasMode::Camera)
      items.push_back({ui[i].layer, ui[i].order, canvasIndex[ui[i].canvas], CanvasSpan{i, end}});
    i = end;
  }

  // std::sort is not stable, so the index settles ties: at equal layer and order, a sprite at 3, a
  // canvas at 5 and a line at 8 keep that sequence.
  std::sort(items.begin(), items.end(), [](const WorldDrawItem& a, const WorldDrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.index < b.index;
  });
  return items;
}

}  // namespace eng
