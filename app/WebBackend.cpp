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
  if (!backBound_) {
    backBound_ = true;
    // A back the game does not use leaves the page (WebCanvas).
    canvas_.SetBackHandler([this, &world] { return back_ && back_(world); });
    // Sounds are made ahead, over the first frames, so none waits for its render on first play.
    if (auto* audio = world.FindSystem<eng::AudioSystem>())
      if (auto* web = dynamic_cast<eng::WebMixer*>(&audio->mixer())) web->PrepareAhead(audio->clips());
  }
  return canvas_.PumpEvents(world);
}

}  // namespace app
