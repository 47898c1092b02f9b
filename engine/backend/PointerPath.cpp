/*
 * Tracks one press at a time and passes it to the UiSystem with y flipped; without a UiSystem the
 * event is dropped.
 */
#include "engine/backend/PointerPath.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/math/Vec.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void PointerPath::Send(World& world, Phase phase, float x, float y) {
  auto* ui = world.FindSystem<UiSystem>();
  if (!ui) return;
  const bool inside = x >= 0 && y >= 0 && x <= kScreenWidth && y <= kScreenHeight;
  // On a 1920 high screen y = 1900 becomes 20, and y = -50 is held to the top edge, 1920.
  const Vec2 p{std::clamp(x, 0.0f, kScreenWidth), kScreenHeight - std::clamp(y, 0.0f, kScreenHeight)};
  switch (phase) {
    case Phase::Down:
      // A press outside also ends a drag whose release never came.
      pressed_ = inside;
      if (inside) ui->PointerDown(p);
      break;
    case Phase::Move:
      if (pressed_) ui->PointerMove(p);
      break;
    case Phase::Up:
      if (pressed_) ui->PointerUp(p);
      pressed_ = false;
      break;
  }
}

}  // namespace eng
