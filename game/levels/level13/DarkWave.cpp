#include "game/levels/level13/DarkWave.h"

#include "game/effects/Dark.h"

namespace Map2::Level13 {

namespace {

constexpr float kDarkness = 0.5f;

}  // namespace

eng::Task DarkWave::ShowDark(eng::Ref<eng::Object> dark) {
  Show(*dark);
  co_await Util::Delay(0.1f);
  Need<Dark>(*dark).FadeIn(kDarkness);
}

void DarkWave::HideDark(eng::Object& dark) { Need<Dark>(dark).FadeOut(); }

}  // namespace Map2::Level13
