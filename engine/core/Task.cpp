/*
 * Settles how a coroutine ends and who frees its frame: the Task holding it, or the frame itself
 * once detached. An exception is stored in the promise, then either rethrown in the awaiting
 * sequence or passed to ReportEnd for the log and trace. The timed waits register with the current
 * world's scheduler and cancel their tickets when destroyed, so a freed waiter is not resumed.
 */
#include "engine/core/Task.h"

#include <spdlog/spdlog.h>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

namespace eng {

std::shared_ptr<Component> Task::KeepAlive(Component& c) { return c.shared_from_this(); }

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  p.done = true;
  if (p.continuation) {
    // The caller must be on record as running before it resumes; otherwise a Kill of it would find
    // no match in RequestKill and destroy the frame being executed.
    if (World::HasCurrent()) World::Current().scheduler().Transfer(h, p.continuation);
    return p.continuation;
  }
  // A held Task that failed keeps its error for a caller that may still await it.
  if (p.error && (p.detached || p.routine)) ReportEnd(std::exchange(p.error, nullptr), p.keepAlive.get());
  // The address leaves the scheduler's set before the frame goes, or DestroyDetached would free it
  // again.
  if (p.detached) {
    if (World::HasCurrent()) World::Current().scheduler().RemoveDetached(h);
    h.destroy();
  }
  return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() { error = std::current_exception(); }

void Task::ReportEnd(std::exception_ptr error, const Component* owner) noexcept {
  std::string reason;
  try {
    std::rethrow_exception(error);
  } catch (const DestroyedError& e) {
    // DestroyedError is caught ahead of its base std::exception, which would log it as an error;
    // with the owner gone, no trace entry is written either.
    if (owner && owner->IsGone()) {
      spdlog::debug("sequence of a destroyed component ended: touched {}", e.what());
      return;
    }
    reason = std::string("touched ") + e.what();
    spdlog::debug("sequence ended: {}", reason);
  } catch (const std::exception& e) {
    reason = std::string("error: ") + e.what();
    spdlog::error("sequence ended by an error: {}", e.what());
  } catch (...) {
    reason = "error: unknown";
    spdlog::error("sequence ended by an unknown error");
  }
  try {
    if (World::HasCurrent()) World::Current().trace().Write("ended", {{"reason", reason}});
  } catch (const std::exception& e) {
    spdlog::error("trace of an ended sequence failed: {}", e.what());
  }
}

Task& Task::operator=(Task&& o) noexcept {
  if (this != &o) {
    Release();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Task::~Task() { Release(); }

// A finished frame is freed (an error nobody awaited is reported now); an awaited one dies with
// its awaiting frame; an unfinished one dropped by its caller runs on detached.
void Task::Release() {
  if (!h_) return;
  promise_type& p = h_.promise();
  if (p.done) {
    if (p.error) ReportEnd(std::exchange(p.error, nullptr), p.keepAlive.get());
    h_.destroy();
  } else if (p.continuation) {
    Kill();
  } else {
    p.detached = true;
    if (World::HasCurrent()) World::Current().scheduler().AddDetached(h_);
  }
  h_ = {};
}

void Task::Kill() {
  if (!h_) return;
  // A killed sequence never resumes whoever awaited it.
  h_.promise().continuation = {};
  // A frame must not be destroyed while it executes; RequestKill leaves that to Scheduler::Resume
  // once control returns.
  if (!(World::HasCurrent() && World::Current().scheduler().RequestKill(h_))) h_.destroy();
  h_ = {};
}

void Task::Awaiter::await_resume() {
  // Taking the error out keeps Release from reporting it a second time.
  if (task.h_ && task.h_.promise().error) std::rethrow_exception(std::exchange(task.h_.promise().error, nullptr));
}

void Delay::await_suspend(std::coroutine_handle<> h) {
  scheduler = &World::Current().scheduler();
  ticket = scheduler->At(scheduler->Now() + ms / 1000.0, h);
}

Delay::~Delay() {
  if (scheduler) scheduler->Cancel(ticket);
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) {
  scheduler = &World::Current().scheduler();
  // A due time of now could be met by the same RunDue loop, so a wait of zero or less goes to the
  // next frame.
  ticket = seconds > 0 ? scheduler->At(scheduler->Now() + seconds, h) : scheduler->NextFrame(h);
}

WaitSeconds::~WaitSeconds() {
  if (scheduler) scheduler->Cancel(ticket);
}

}  // namespace eng
