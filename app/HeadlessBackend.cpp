/*
 * Supplies a fixed time step and a silent mixer, and turns termination signals into a flag that
 * the next PumpEvents reports.
 */
#include "app/HeadlessBackend.h"

#include "engine/audio/NullMixer.h"

namespace app {

namespace {
// The handler does nothing but set this flag, of the type a signal handler may portably write.
volatile std::sig_atomic_t gQuitAsked = 0;
void AskQuit(int) { gQuitAsked = 1; }
}  // namespace

HeadlessBackend::HeadlessBackend(double fps)
    : frameSeconds_(1.0 / fps),
      previousInt_(std::signal(SIGINT, AskQuit)),
      previousTerm_(std::signal(SIGTERM, AskQuit)) {
  // A quit left over from an earlier backend must not end this run.
  gQuitAsked = 0;
}

HeadlessBackend::~HeadlessBackend() {
  std::signal(SIGINT, previousInt_);
  std::signal(SIGTERM, previousTerm_);
}

std::unique_ptr<eng::Mixer> HeadlessBackend::MakeMixer() { return std::make_unique<eng::NullMixer>(); }

bool HeadlessBackend::PumpEvents(eng::World&) { return gQuitAsked == 0; }

}  // namespace app
