/*
 * Drives the pulse in two stages: a detached delay, then a frame routine that steps the opacity
 * and hands each value to ChangeOpacity. StopFlicker reaches that routine only through the flag in
 * flickerRoutine, which is read between steps. Because OnEnable can start things before the
 * renderer is taken, ChangeOpacity looks the renderer up afresh at each draw.
 */
#include "game/effects/Flickering.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Data.h"

namespace {
constexpr float kMaxStartDelay = 2;
}  // namespace

void Flickering::OnEnable() {
  if (startWhenAwake) StartFlicker();
}

void Flickering::Start() { render = eng::Ref<eng::Renderer>(object().GetComponent<eng::Renderer>()); }

void Flickering::StartFlicker() { DelayThenFlicker(); }

void Flickering::StopFlicker() {
  if (!flickerRoutine) return;
  world().trace().Write("flicker", {{"object", object().Name()}, {"op", "stop"}});
  *flickerRoutine = true;
}

eng::Task Flickering::DelayThenFlicker() {
  float delay = isRandomStartTime ? world().random().Range(0.0f, kMaxStartDelay) : 0.0f;
  // The delay is cut to whole milliseconds, so 1.2345 s waits 1234.
  co_await eng::Delay(static_cast<int>(delay * 1000));
  // Disabled or destroyed meanwhile: nothing owns a routine now, so none starts.
  if (!IsActiveAndEnabled()) co_return;
  world().trace().Write("flicker", {{"object", object().Name()}, {"op", "start"}});
  // Each run gets its own flag, held by both the field and the coroutine, so replacing the field
  // here leaves a run already going untouched.
  auto stopped = std::make_shared<bool>(false);
  flickerRoutine = stopped;
  StartRoutine(Flicker(stopped));
}

// Single-precision throughout, as the drawn sequence depends on the accumulated sums.
eng::Task Flickering::Flicker(std::shared_ptr<bool> stopped) {
  // Reduced motion: no pulse, the object stays lit.
  if (Data::ReducedMotion()) {
    ChangeOpacity(maxOpacity);
    co_return;
  }
  float opacity = minOpacity;
  while (!*stopped) {
    // With the default fields the drawn values go 0.5, 1, 1.5, then with the sign flipped 1, 0.5,
    // 0, -0.5, and up again.
    opacity = opacity + speed;
    if (opacity < minOpacity || opacity > maxOpacity) speed = -speed;
    ChangeOpacity(opacity);
    co_await eng::WaitSeconds(speedTime);
  }
}

void Flickering::ChangeOpacity(float opacity) {
  eng::Renderer* renderer = render.get();
  if (auto* sprite = dynamic_cast<eng::SpriteRenderer*>(renderer)) {
    eng::Color c = sprite->color();
    c.a = opacity;
    sprite->SetColor(c);
  } else if (auto* line = dynamic_cast<eng::LineRenderer*>(renderer)) {
    eng::Color start = line->StartColor();
    eng::Color end = line->EndColor();
    start.a = opacity;
    end.a = opacity;
    line->SetStartColor(start);
    line->SetEndColor(end);
  }
}
