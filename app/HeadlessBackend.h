#pragma once
#include "app/Backend.h"

namespace app {

// No window, no audio device: a virtual clock of 1/fps a frame, run as fast as it goes. A stop
// signal (StopSignal.h) asks for a quit, so an open-ended run still ends with its trace complete.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double fps);

  std::unique_ptr<eng::Mixer> MakeMixer() override;
  bool PumpEvents(eng::World& world) override;
  int StepsDue() override { return 1; }
  double StepSeconds() const override { return frameSeconds_; }
  void Present(eng::World&) override {}

 private:
  double frameSeconds_;
};

}  // namespace app
