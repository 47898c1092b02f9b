#pragma once
#include <memory>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/core/System.h"

namespace eng {

// The world's audio: the mixer every AudioSource plays through and the clips they name.
class AudioSystem : public System {
 public:
  // NullMixer for headless runs (no device is opened), SdlMixer for sound. std::invalid_argument
  // for a null mixer.
  explicit AudioSystem(std::unique_ptr<Mixer> mixer, ClipLibrary clips = {});

  Mixer& mixer() const { return *mixer_; }
  ClipLibrary& clips() { return clips_; }
  const ClipLibrary& clips() const { return clips_; }

  // Once a frame, after the components and sequences: moves playback on by the frame's dt.
  void LateTick(World& world, float dt) override;

 private:
  std::unique_ptr<Mixer> mixer_;
  ClipLibrary clips_;
};

}  // namespace eng
