/*
 * Pauses every playing source and remembers it by handle, so that Release resumes just those that
 * still exist and are still paused.
 */
#include "game/popups/HeldSounds.h"

#include "engine/core/World.h"

void HeldSounds::Hold(eng::World& world) {
  world.ForEach<eng::AudioSource>([this](eng::AudioSource& source) {
    if (!source.IsPlaying()) return;
    source.Pause();
    held_.emplace_back(&source);
  });
}

void HeldSounds::Release() {
  for (auto& held : held_)
    if (eng::AudioSource* source = held.get(); source && source->IsPaused()) source->UnPause();
  held_.clear();
}
