/*
 * Jitters the camera frame by frame while switched on. Tick does the moving from the two fields
 * that the public methods set, and each of those methods leaves a trace record.
 */
#include "game/waves/CameraShake.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/core/Data.h"

void CameraShake::Shake() {
  isShaking = true;
  Report("shake");
}

void CameraShake::StopShake() {
  isShaking = false;
  Report("stop");
}

// Neither starts nor stops the shake; a running one uses the new radius from its next Tick.
void CameraShake::ChangeAmount(float amount) {
  shakeAmount = amount;
  Report("amount");
}

void CameraShake::Report(const char* op) {
  world().trace().Write("camera", {{"op", op}, {"amount", shakeAmount}});
}

void CameraShake::Tick(float) {
  // Reduced motion: the shake is reported but holds the camera still.
  if (!isShaking || Data::ReducedMotion()) return;
  eng::Object& camera = object();
  camera.SetLocalPosition(camera.LocalPosition() + world().random().InsideUnitSphere() * shakeAmount);
}
