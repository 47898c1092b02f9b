/*
 * The handler only sets a sig_atomic_t flag, which StopRequested polls; once it is set, the next
 * signal is raised again with its default action.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace app {

namespace {

volatile std::sig_atomic_t gStop = 0;

extern "C" void OnStopSignal(int signal) {
  if (gStop) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  gStop = 1;
}

}  // namespace

void CatchStopSignals() {
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGPIPE, SIG_IGN);
}

bool StopRequested() { return gStop != 0; }

}  // namespace app
