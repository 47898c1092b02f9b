#pragma once

namespace app {

// SIGTERM and SIGINT ask the frame loop to stop after the frame in progress, so the run ends as
// a normal stop would (trace flushed, store written). A second signal ends the process at once.
void CatchStopSignals();
bool StopRequested();

}  // namespace app
