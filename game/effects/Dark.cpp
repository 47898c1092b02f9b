#include "game/effects/Dark.h"

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

void Dark::Awake() {
  render = eng::Ref<eng::SpriteRenderer>(object().GetComponent<eng::SpriteRenderer>());
  if (!render) spdlog::warn("Dark on '{}' has no sprite renderer to fade", object().Name());
}

void Dark::FadeIn(float opacity) {
  maxOpacity = opacity;
  Fade(fadeTime, true);
}

void Dark::FadeOut() { Fade(-fadeTime, false); }

void Dark::Fade(float step, bool in) {
  // A routine of an inactive object would not be owned by it; such a fade does not start.
  if (!IsActiveAndEnabled()) {
    spdlog::warn("Dark on '{}': cannot fade while inactive", object().Name());
    return;
  }
  world().trace().Write("fade", {{"object", object().Name()},
                                 {"op", in ? "in" : "out"},
                                 {"target", eng::Trace::Number(in ? maxOpacity : 0.0f)}});
  StartRoutine(StartFade(step));
}

// Single-precision throughout: the accumulated steps decide which values fall inside the bounds.
eng::Task Dark::StartFade(float step) {
  float opacity = step > 0 ? 0.0f : maxOpacity;
  while (!(opacity < 0 || opacity > maxOpacity)) {
    if (eng::SpriteRenderer* sprite = render.get()) {
      eng::Color c = sprite->color();
      c.a = opacity;
      sprite->SetColor(c);
    }
    co_await eng::WaitSeconds(fadeTime);
    opacity = opacity + step;
  }
}
