#pragma once
#include <functional>
#include <memory>

#include "app/Backend.h"
#include "app/FixedStepClock.h"
#include "engine/backend/SdlWindow.h"

namespace app {

// The game in a window: fixed game steps kept to real time, SDL_mixer sound, mouse and touch as
// taps. Focus loss and minimising pause the game. A window showing a still game (unfocused,
// minimised, or the game paused) draws it once, then sleeps until an event comes: only an event
// can change what it shows.
class WindowBackend : public Backend {
 public:
  WindowBackend(std::filesystem::path sizeFile, std::function<bool(eng::World&)> back);

  std::unique_ptr<eng::Mixer> MakeMixer() override;
  bool PumpEvents(eng::World& world) override;
  int StepsDue() override { return clock_.Advance(window_.Now(), window_.Paused()); }
  double StepSeconds() const override { return clock_.StepSeconds(); }
  void Present(eng::World& world) override;

 private:
  // How long an idle window sleeps at most between looks at the stop signals.
  static constexpr int kIdleWakeMs = 100;
  bool Still(const eng::World& world) const;

  eng::SdlWindow window_;
  std::function<bool(eng::World&)> back_;
  bool backBound_ = false;
  bool quit_ = false;
  bool stillShown_ = false;  // the frame on screen shows the game standing still
  bool eventsCame_ = true;   // since that frame was drawn
  FixedStepClock clock_;
};

}  // namespace app
