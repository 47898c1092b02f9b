#pragma once
#include "engine/core/Component.h"

// The component on a level template's root; the game manager hands it the player's answer.
class Level : public eng::Component {
 public:
  // The player tapped the pass card of the current wave (through the game manager).
  virtual void OnPass() {}
  // The player tapped the fail card of the current wave.
  virtual void OnFail() {}
};
