#pragma once
#include <functional>
#include <memory>

#include "app/Backend.h"
#include "app/FixedStepClock.h"
#include "engine/backend/WebCanvas.h"

namespace app {

// The game on a browser page: the main-loop callback's time kept to fixed game steps, WebAudio
// sound, mouse and touch taps. A hidden page pauses the game.
class WebBackend : public Backend {
 public:
  explicit WebBackend(std::function<bool(eng::World&)> back);

  std::unique_ptr<eng::Mixer> MakeMixer() override;
  bool PumpEvents(eng::World& world) override;
  int StepsDue() override { return clock_.Advance(canvas_.Now(), canvas_.Paused()); }
  double StepSeconds() const override { return clock_.StepSeconds(); }
  void Present(eng::World& world) override { canvas_.Present(world); }

 private:
  eng::WebCanvas canvas_;
  std::function<bool(eng::World&)> back_;
  int frames_ = 0;  // frames begun, counted up to 2
  FixedStepClock clock_;
};

}  // namespace app
