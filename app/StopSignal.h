#pragma once

namespace app {

// SIGTERM and SIGINT ask the frame loop to stop after the frame in progress, so the run ends as
// a normal stop would (trace flushed, store written). A second signal ends the process at once.
// Called first thing, so this holds during start-up too (a signal then ends the run before its
// first frame). SIGPIPE is ignored: a trace pipe whose reader is gone shows as a write error,
// which ends the run cleanly.
void CatchStopSignals();
bool StopRequested();

}  // namespace app
