#include "app/WebBackend.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullMixer.h"
#include "engine/audio/WebMixer.h"
#include "engine/core/World.h"

namespace app {

WebBackend::WebBackend(std::function<bool(eng::World&)> back) : back_(std::move(back)) {}

std::unique_ptr<eng::Mixer> WebBackend::MakeMixer() {
  try {
    return std::make_unique<eng::WebMixer>();
  } catch (const std::exception& e) {
    spdlog::warn("no sound: {}", e.what());
    return std::make_unique<eng::NullMixer>();
  }
}

bool WebBackend::PumpEvents(eng::World& world) {
  // A back the game does not use leaves the page (WebCanvas).
  if (frames_ == 0) canvas_.SetBackHandler([this, &world] { return back_ && back_(world); });
  // Sounds are made ahead, from the second frame on (the first shows sooner without them), so
  // none waits for its render on first play.
  if (frames_ == 1)
    if (auto* audio = world.FindSystem<eng::AudioSystem>())
      if (auto* web = dynamic_cast<eng::WebMixer*>(&audio->mixer())) web->PrepareAhead(audio->clips());
  if (frames_ < 2) ++frames_;
  return canvas_.PumpEvents(world);
}

}  // namespace app
