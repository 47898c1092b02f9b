/*
 * Computes the position afresh from the clock on each tick instead of adding steps, so uneven
 * frames cause no drift.
 */
#include "game/effects/BackgroundInfinite.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

// t wrapped into [0, length).
double Repeat(double t, double length) {
  // fmod keeps the sign of t: over a length of 21, -3 stays -3 and is then raised to 18.
  double r = std::fmod(t, length);
  if (r < 0) r += length;
  // A remainder a hair below 0 rounds up to length itself.
  return r < length ? r : 0;
}

}  // namespace

void BackgroundInfinite::Awake() {
  const eng::Vec3 p = object().Position();
  startPosition = {p.x, p.y};
  isMove = moveOnWake;
  direction = moveToLeft ? 1 : -1;
}

void BackgroundInfinite::Move() {
  startTime = world().Time();
  isMove = true;
}

void BackgroundInfinite::Tick(float) {
  if (!isMove) return;
  // At speed 2 and length 21, 12 seconds give 24, wrapped to 3 units from the start.
  const double offset = Repeat((world().Time() - startTime) * speed, length.value);
  object().SetPosition({static_cast<float>(startPosition.x - offset * direction), startPosition.y, 0});
}
