#pragma once
#include <functional>
#include <memory>

#include "app/Backend.h"
#include "engine/backend/SdlWindow.h"

namespace app {

// The game in a window: real time, SDL_mixer sound, mouse and touch as taps.
class WindowBackend : public Backend {
 public:
  WindowBackend(std::filesystem::path sizeFile, std::function<bool(eng::World&)> back);

  std::unique_ptr<eng::Mixer> MakeMixer() override;
  bool PumpEvents(eng::World& world) override;
  double FrameSeconds() override;
  void Present(eng::World& world) override { window_.Present(world); }
  bool Paused() const override { return window_.Paused(); }

 private:
  eng::SdlWindow window_;
  std::function<bool(eng::World&)> back_;
  bool backBound_ = false;
  bool quit_ = false;
  double last_ = 0;
};

}  // namespace app
