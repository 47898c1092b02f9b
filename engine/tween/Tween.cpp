/*
 * Hands both requests to the system that holds the running tweens, so a second call of the same
 * kind on an object replaces the first.
 */
#include "engine/tween/Tween.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

TweenHandle TweenScale(Object& obj, float target, float duration, Ease ease) {
  return obj.world().GetSystem<TweenSystem>().Scale(obj, target, duration, ease);
}

TweenHandle ShakePosition(Object& obj, const ShakeParams& params) {
  World& world = obj.world();
  return world.GetSystem<TweenSystem>().Shake(obj, params, world.random());
}

}  // namespace eng
