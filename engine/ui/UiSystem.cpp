#include "engine/ui/UiSystem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiOrder.h"
#include "engine/ui/UiRect.h"

namespace eng {

void UiSystem::ClickTopLeft(Vec2 p) { Click({p.x, kScreenHeight - p.y}); }

Object* UiSystem::HitTest(World& world, Vec2 point) const {
  auto order = UiDrawOrder(world);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* rect = it->object->GetComponent<UiRect>();
    if (rect && rect->RaycastTarget() && rect->IsActiveAndEnabled() && rect->Rect().Contains(point))
      return it->object;
  }
  return nullptr;
}

void UiSystem::BeginFrame(World& world) {
  auto clicks = std::move(pending_);
  pending_.clear();
  for (Vec2 p : clicks) {
    Object* hit = HitTest(world, p);
    // The click goes to the nearest control at or above the hit element, as a tap on a card's
    // picture means a tap on the card.
    Object* target = hit;
    for (Object* o = hit; o; o = o->Parent())
      if (o->GetComponent<Button>()) {
        target = o;
        break;
      }
    world.trace().Write("tap", {{"x", std::round(p.x)},
                                {"y", std::round(kScreenHeight - p.y)},
                                {"target", target ? Trace::Fields(target->Name()) : Trace::Fields(nullptr)}});
    if (!target) continue;
    for (auto& c : std::vector(target->Components()))
      if (c->enabled()) c->NotifyPointerClick();
  }
}

}  // namespace eng
