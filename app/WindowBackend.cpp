/*
 * Plays the game in an SDL window and spares work while nothing moves. PumpEvents and Present
 * share two flags: after a still frame is drawn, PumpEvents sleeps until an event or the timeout,
 * and Present draws again only if an event came or the game moves.
 */
#include "app/WindowBackend.h"

#include <spdlog/spdlog.h>

#include "engine/audio/NullMixer.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/World.h"

namespace app {

namespace {
eng::SdlWindow::Options WindowOptions(std::filesystem::path sizeFile) {
  eng::SdlWindow::Options o;
  o.title = "Boy & Animals";
  o.sizeFile = std::move(sizeFile);
  return o;
}
}  // namespace

WindowBackend::WindowBackend(std::filesystem::path sizeFile, std::function<bool(eng::World&)> back)
    : window_(WindowOptions(std::move(sizeFile))), back_(std::move(back)) {}

// A machine without working sound still plays: a throwing SdlMixer is replaced by a silent one.
std::unique_ptr<eng::Mixer> WindowBackend::MakeMixer() {
  try {
    return std::make_unique<eng::SdlMixer>();
  } catch (const std::exception& e) {
    spdlog::warn("no sound: {}", e.what());
    return std::make_unique<eng::NullMixer>();
  }
}

bool WindowBackend::PumpEvents(eng::World& world) {
  // Bound on the first pump because the handler needs the world, which the constructor is not
  // given.
  if (!backBound_) {
    backBound_ = true;
    window_.SetBackHandler([this, &world] {
      if (!back_ || !back_(world)) quit_ = true;
    });
  }
  // Waits without taking the event, which the window then handles as usual.
  eventsCame_ = !(Still(world) && stillShown_) || SDL_WaitEventTimeout(nullptr, kIdleWakeMs) == 1;
  return window_.PumpEvents(world) && !quit_;
}

bool WindowBackend::Still(const eng::World& world) const { return window_.Paused() || world.Paused(); }

void WindowBackend::Present(eng::World& world) {
  const bool still = Still(world);
  if (still && stillShown_ && !eventsCame_) return;
  window_.Present(world);
  stillShown_ = still;
}

}  // namespace app
