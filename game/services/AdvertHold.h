#pragma once
#include <functional>
#include <vector>

#include "engine/core/System.h"
#include "game/popups/HeldSounds.h"

// While a full-screen advert covers the screen the game under it stands still, as under the pause
// panel: the game clock, its sequences and every sound (the music too) hold where they are and go
// on once the player has closed the advert. What must not wait for the advert runs on the clock
// that goes on through the hold. Trace event "pause" {op: pause | resume, reason: advert}.
class AdvertHold : public eng::System {
 public:
  // Runs `fn` `seconds` from now on the clock that goes on through the hold.
  void After(double seconds, std::function<void()> fn);

  // Every frame, paused or not.
  void BeginFrame(eng::World& world) override;

 private:
  struct Due {
    double at;
    std::function<void()> fn;
  };
  std::vector<Due> due_;
  HeldSounds sounds_;
  bool holding_ = false;
  double now_ = 0;
};
