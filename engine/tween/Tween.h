#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ShakeParams.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

// Shortcuts through the TweenSystem of obj's world, which the world must have been given
// (World::AddSystem<TweenSystem>()); the shake draws on the world's seeded random source.
TweenHandle TweenScale(Object& obj, float target, float duration, Ease ease = Ease::OutQuad);
TweenHandle ShakePosition(Object& obj, const ShakeParams& params);

}  // namespace eng
