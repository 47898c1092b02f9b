/*
 * Runs a sequence's life from first wait to freed frame. Waits register a ticket with the current
 * world's scheduler; a finished frame passes control to its awaiting caller, frees itself if
 * detached, or stays suspended for its Task to free.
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
  if (p.continuation) return p.continuation;
  if (p.detached) {
    // Untracked first, so DestroyDetached cannot free the same frame again.
    if (World::HasCurrent()) World::Current().scheduler().RemoveDetached(h);
    h.destroy();
  }
  return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
  // An awaited sequence stores its error, and await_resume rethrows it inside the caller.
  if (continuation) {
    error = std::current_exception();
    return;
  }
  std::string reason;
  try {
    throw;
  } catch (const DestroyedError& e) {
    reason = std::string("touched ") + e.what();
    spdlog::debug("sequence ended: {}", reason);
  } catch (const std::exception& e) {
    reason = std::string("error: ") + e.what();
    spdlog::error("sequence ended by an error: {}", e.what());
  }
  if (World::HasCurrent()) World::Current().trace().Write("ended", {{"reason", reason}});
}

Task& Task::operator=(Task&& o) noexcept {
  if (this != &o) {
    Release();
    h_ = std::exchange(o.h_, {});
  }
  return *this;
}

Task::~Task() { Release(); }

// A finished frame is freed; an unfinished one dropped by its caller runs on detached.
void Task::Release() {
  if (!h_) return;
  if (h_.promise().done) {
    h_.destroy();
  } else {
    h_.promise().detached = true;
    if (World::HasCurrent()) World::Current().scheduler().AddDetached(h_);
  }
  h_ = {};
}

void Task::Kill() {
  // RequestKill accepts when this very frame is being resumed, and the scheduler then destroys it;
  // otherwise it is destroyed here.
  if (h_ && !(World::HasCurrent() && World::Current().scheduler().RequestKill(h_))) h_.destroy();
  h_ = {};
}

void Task::Awaiter::await_resume() {
  if (task.h_ && task.h_.promise().error) std::rethrow_exception(task.h_.promise().error);
}

void Delay::await_suspend(std::coroutine_handle<> h) {
  scheduler = &World::Current().scheduler();
  // At clock 2.0 a delay of 1500 ms is due at 3.5.
  ticket = scheduler->At(scheduler->Now() + ms / 1000.0, h);
}

Delay::~Delay() {
  // Covers a frame destroyed while waiting; after a normal resume the ticket is gone and Cancel
  // finds nothing.
  if (scheduler) scheduler->Cancel(ticket);
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) {
  scheduler = &World::Current().scheduler();
  // A timer due at the current clock could fire within the same RunDue, so zero goes to the
  // next-frame list.
  ticket = seconds > 0 ? scheduler->At(scheduler->Now() + seconds, h) : scheduler->NextFrame(h);
}

WaitSeconds::~WaitSeconds() {
  if (scheduler) scheduler->Cancel(ticket);
}

}  // namespace eng
