#pragma once
#include <csignal>

#include "app/Backend.h"

namespace app {

// No window, no audio device: a virtual clock of 1/fps a frame, run as fast as it goes. SIGINT and
// SIGTERM ask for a quit, so an open-ended run still ends with its trace complete.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(double fps);
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  std::unique_ptr<eng::Mixer> MakeMixer() override;
  bool PumpEvents(eng::World& world) override;
  int StepsDue() override { return 1; }
  double StepSeconds() const override { return frameSeconds_; }
  void Present(eng::World&) override {}

 private:
  double frameSeconds_;
  void (*previousInt_)(int);
  void (*previousTerm_)(int);
};

}  // namespace app
