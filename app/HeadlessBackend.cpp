/*
 * Backs a run that waits on no real clock: at 50 fps each frame is one game step of 0.02 seconds.
 */
#include "app/HeadlessBackend.h"

#include "app/StopSignal.h"
#include "engine/audio/NullMixer.h"

namespace app {

// `fps` must not be 0; the --fps flag admits 1 to 1000.
HeadlessBackend::HeadlessBackend(double fps) : frameSeconds_(1.0 / fps) {}

std::unique_ptr<eng::Mixer> HeadlessBackend::MakeMixer() { return std::make_unique<eng::NullMixer>(); }

bool HeadlessBackend::PumpEvents(eng::World&) { return !StopRequested(); }

}  // namespace app
