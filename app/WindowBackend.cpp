#include "app/WindowBackend.h"

#include <spdlog/spdlog.h>

#include "engine/audio/NullMixer.h"
#include "engine/audio/SdlMixer.h"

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

std::unique_ptr<eng::Mixer> WindowBackend::MakeMixer() {
  try {
    return std::make_unique<eng::SdlMixer>();
  } catch (const std::exception& e) {
    spdlog::warn("no sound: {}", e.what());
    return std::make_unique<eng::NullMixer>();
  }
}

bool WindowBackend::PumpEvents(eng::World& world) {
  if (!backBound_) {
    backBound_ = true;
    window_.SetBackHandler([this, &world] {
      if (!back_ || !back_(world)) quit_ = true;
    });
  }
  return window_.PumpEvents(world) && !quit_;
}

}  // namespace app
