/*
 * Owns the mixer and passes it each frame's dt; the constructor rejects null, so LateTick
 * dereferences it unchecked.
 */
#include "engine/audio/AudioSystem.h"

#include <stdexcept>

namespace eng {

AudioSystem::AudioSystem(std::unique_ptr<Mixer> mixer, ClipLibrary clips)
    : mixer_(std::move(mixer)), clips_(std::move(clips)) {
  if (!mixer_) throw std::invalid_argument("audio system: no mixer");
}

void AudioSystem::LateTick(World&, float dt) { mixer_->Advance(dt); }

}  // namespace eng
