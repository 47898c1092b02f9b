/*
 * Turns the object a little about its z axis on each tick, while a repeating timer, calling by
 * exposed name, reverses the sign.
 */
#include "game/effects/Shaking.h"

#include "engine/core/Object.h"
#include "engine/math/Quat.h"

namespace {
constexpr float kFlipEvery = 1;  // seconds
}  // namespace

Shaking::Shaking() { Expose("ChangeDirection", [this] { ChangeDirection(); }); }

void Shaking::Start() { InvokeRepeating("ChangeDirection", 0, kFlipEvery); }

void Shaking::Tick(float) {
  eng::Object& o = object();
  o.SetLocalRotation(o.LocalRotation() * eng::Quat::AxisAngle({0, 0, 1}, speed * static_cast<float>(direction)));
}
