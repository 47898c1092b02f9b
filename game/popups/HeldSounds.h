#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

namespace eng {
class World;
}

// The sounds a pause holds: every source playing when it began, paused where it was, and let go
// on from there. Muted sources count too: they keep their place, and are heard from there once
// unmuted.
class HeldSounds {
 public:
  void Hold(eng::World& world);
  // Sources gone or stopped meanwhile are left alone.
  void Release();

 private:
  std::vector<eng::Ref<eng::AudioSource>> held_;
};
