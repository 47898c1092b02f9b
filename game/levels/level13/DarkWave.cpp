/*
 * Darkens the scene through a shared overlay and has the boy speak before the cards show.
 */
#include "game/levels/level13/DarkWave.h"

#include "game/effects/Dark.h"

namespace Map2::Level13 {

namespace {

constexpr float kDarkness = 0.5f;

}  // namespace

eng::Task DarkWave::LostInTheDark() {
  PlayAni(*boy, Boy::M29::IDLE, true);
  // Not awaited, so the fade-in begins 0.1 s into the one-second wait below.
  ShowDark();
  co_await Util::Delay(1);
  // Awaited, so the cards hold back until the message is done.
  co_await Say(boy, messageBoy, 0.3f, 1.2f, 1);
  ShowOption();
}

eng::Task DarkWave::ShowDark() {
  Show(*dark);
  co_await Util::Delay(0.1f);
  Need<Dark>(*dark).FadeIn(kDarkness);
}

void DarkWave::HideDark() { Need<Dark>(*dark).FadeOut(); }

}  // namespace Map2::Level13
