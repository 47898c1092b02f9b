/*
 * Switches a shake flag and a strength, traces each change, and displaces the camera object on
 * every tick while the flag is set.
 */
#include "game/waves/CameraShake.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

void CameraShake::Shake() {
  isShaking = true;
  Report("shake");
}

void CameraShake::StopShake() {
  isShaking = false;
  Report("stop");
}

// Applies from the next tick if a shake is running; it neither starts nor stops one.
void CameraShake::ChangeAmount(float amount) {
  shakeAmount = amount;
  Report("amount");
}

void CameraShake::Report(const char* op) {
  world().trace().Write("camera", {{"op", op}, {"amount", shakeAmount}});
}

void CameraShake::Tick(float) {
  if (!isShaking) return;
  eng::Object& camera = object();
  camera.SetLocalPosition(camera.LocalPosition() + world().random().InsideUnitSphere() * shakeAmount);
}
