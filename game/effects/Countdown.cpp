/*
 * Shows a falling number on the text, one step per tick, then cancels its own timer and asks the
 * game manager for the next wave and a level load.
 */
#include "game/effects/Countdown.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/ui/UiText.h"
#include "game/core/Gamemanager.h"

namespace {
constexpr float kTick = 1;  // seconds
}  // namespace

Countdown::Countdown() { Expose("DecreaseTime", [this] { DecreaseTime(); }); }

void Countdown::Start() {
  text = eng::Ref<eng::UiText>(object().GetComponent<eng::UiText>());
  if (!text) spdlog::warn("Countdown on '{}' has no text to count on", object().Name());
  InvokeRepeating("DecreaseTime", kTick, kTick);
}

void Countdown::DecreaseTime() {
  // With time at 5 the ticks show 5, 4, 3, 2, 1 and 0; the seventh finds -1 and moves the game on.
  if (time >= 0) {
    // Shortest form: whole numbers show as "5", not "5.0".
    if (eng::UiText* t = text.get()) t->SetText(fmt::format("{}", time));
    time -= 1;
    return;
  }
  CancelInvoke();
  Gamemanager& manager = Gamemanager::Require();
  manager.NextWave();
  manager.LoadLevel();
}
