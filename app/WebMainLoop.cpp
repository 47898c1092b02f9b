#include <emscripten.h>

#include <cstdio>

#include "app/FrameLoop.h"
#include "app/Runner.h"
#include "app/Session.h"
#include "engine/store/StoreSystem.h"

namespace app {

namespace {

// The one session the page plays; the browser calls back into it after Run has returned.
std::unique_ptr<Session> gSession;

void End(int status) {
  emscripten_cancel_main_loop();
  try {
    gSession->world.GetSystem<eng::StoreSystem>().store().Flush();
  } catch (...) {
    status = ReportFailure(std::current_exception());
  }
  gSession.reset();
  std::fflush(nullptr);
  EM_ASM({ if (Module['onGameEnd']) Module['onGameEnd']($0); }, status);
}

void Frame() {
  try {
    Session& s = *gSession;
    if (!RunFrame(s.world, *s.backend, s.stop)) End(0);
  } catch (...) {
    End(ReportFailure(std::current_exception()));
  }
}

}  // namespace

void RunInBrowser(std::unique_ptr<Session> session) {
  gSession = std::move(session);
  if (gSession->stop.Reached(gSession->world)) {
    End(0);
    return;
  }
  // 0 fps: on each animation frame. Not an endless loop: start-up returns and unwinds normally.
  emscripten_set_main_loop(Frame, 0, false);
}

}  // namespace app
