/*
 * Alternates grow and shrink tweens in one detached loop, waiting out each tween's duration before
 * turning round.
 */
#include "game/effects/ScaleLoop.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

void ScaleLoop::Start() { Loop(); }

eng::Task ScaleLoop::Loop() {
  bool grow = true;
  while (isActive) {
    eng::TweenScale(object(), grow ? maxScale : minScale, duration.value);
    co_await eng::WaitSeconds(duration.value);
    grow = !grow;
  }
}
