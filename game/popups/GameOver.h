#pragma once
#include "engine/core/Component.h"

// The game-over popup's root: it only plays its sound and reports the failure. The game manager
// restarts the level, and destroys the popup with it, 3 seconds after showing it.
class GameOver : public eng::Component {
 protected:
  // On creation: the game-over sound (when there is a sound player) and "fail_the_level".
  void Awake() override;
};
