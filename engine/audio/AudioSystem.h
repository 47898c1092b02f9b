#pragma once
#include <functional>
#include <memory>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/core/System.h"

namespace eng {

class AudioSource;

// The world's audio: the mixer every AudioSource plays through and the clips they name.
class AudioSystem : public System {
 public:
  // NullMixer for headless runs (no device is opened), SdlMixer for sound. std::invalid_argument
  // for a null mixer.
  explicit AudioSystem(std::unique_ptr<Mixer> mixer, ClipLibrary clips = {});

  Mixer& mixer() const { return *mixer_; }
  // Decides a source's mute flag each time it starts to play (the owner's sound switches), so that
  // no way of playing a source can get past them. Without a rule a source keeps its own flag.
  using MuteRule = std::function<bool(const AudioSource&)>;
  void SetMuteRule(MuteRule rule) { muteRule_ = std::move(rule); }
  const MuteRule& muteRule() const { return muteRule_; }
  ClipLibrary& clips() { return clips_; }
  const ClipLibrary& clips() const { return clips_; }

  // Once a frame, after the components and sequences: moves playback on by the frame's dt.
  void LateTick(World& world, float dt) override;

 private:
  std::unique_ptr<Mixer> mixer_;
  ClipLibrary clips_;
  MuteRule muteRule_;
};

}  // namespace eng
