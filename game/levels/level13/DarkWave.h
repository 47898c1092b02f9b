#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level13 {

// The darkness of waves 2 and 3: one overlay at the level's root, faded in by the wave that goes
// dark and out by the firefly's light.
class DarkWave : public WaveMap {
 protected:
  // Shows the overlay, and 0.1 s later fades it in to half dark.
  eng::Task ShowDark(eng::Ref<eng::Object> dark);
  // Fades the overlay out; it stays active.
  static void HideDark(eng::Object& dark);
};

}  // namespace Map2::Level13
