#include "engine/ui/UiOrder.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
void Walk(Object& o, Canvas* canvas, int layer, int order, std::vector<UiEntry>& out) {
  if (!o.ActiveSelf()) return;
  if (canvas) out.push_back({&o, canvas, layer, order});
  for (auto& ch : o.Children()) Walk(*ch, canvas, layer, order, out);
}
}  // namespace

std::vector<UiEntry> UiDrawOrder(World& world) {
  auto* layers = world.FindSystem<SortingLayers>();
  std::vector<UiEntry> out;
  world.ForEach<Canvas>([&](Canvas& c) {
    Object& o = c.object();
    if (!o.ActiveInHierarchy() || !c.enabled()) return;
    // A canvas nested in another canvas's tree is drawn as part of it.
    for (Object* p = o.Parent(); p; p = p->Parent())
      if (p->GetComponent<Canvas>()) return;
    int layer = layers ? layers->Index(c.SortingLayer()) : 0;
    // Screen canvases draw over everything that the world shows.
    if (c.Mode() == CanvasMode::Screen) layer += 1000;
    for (auto& ch : o.Children()) Walk(*ch, &c, layer, c.Order(), out);
  });
  std::stable_sort(out.begin(), out.end(), [](const UiEntry& a, const UiEntry& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  return out;
}

}  // namespace eng
