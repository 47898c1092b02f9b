#pragma once
#include "game/waves/WaveMap.h"

namespace Map2::Level13 {

// The darkness of waves 2 and 3: one overlay at the level's root, faded in by the wave that goes
// dark and out by the firefly's light.
class DarkWave : public WaveMap {
 protected:
  // The boy stands lost while the overlay darkens, says so, and the cards show.
  eng::Task LostInTheDark();
  // Fades the overlay out; it stays active.
  void HideDark();

  ENG_OBJECTS(boy, dark, messageBoy);

 private:
  // Shows the overlay, and 0.1 s later fades it in to half dark.
  eng::Task ShowDark();
};

}  // namespace Map2::Level13
