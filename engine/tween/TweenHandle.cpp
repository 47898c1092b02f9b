/*
 * Looks the tween up by id through its object's world on each call, so a world without a
 * TweenSystem simply counts as having no such tween.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

bool TweenHandle::IsActive() const {
  Object* o = target_.get();
  const TweenSystem* tweens = o ? o->world().FindSystem<TweenSystem>() : nullptr;
  return tweens && tweens->IsRunning(id_);
}

void TweenHandle::Kill() const {
  Object* o = target_.get();
  if (TweenSystem* tweens = o ? o->world().FindSystem<TweenSystem>() : nullptr) tweens->Kill(id_);
}

}  // namespace eng
