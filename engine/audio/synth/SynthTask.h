#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace eng::synth {

// The coroutine type of a recipe and of every sound it mixes, so that a render can stop part way
// and carry on later with all its state (oscillator phases, filter memories, noise) where it was.
// A task starts when it is first awaited or run, and runs until it finishes or a Pause stops it;
// co_awaited, it runs as a part of its caller, and an error in it is rethrown there.
class SynthTask {
 public:
  struct promise_type {
    SynthTask get_return_object() { return SynthTask(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        const std::coroutine_handle<> caller = h.promise().caller;
        return caller ? caller : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };
  using Handle = std::coroutine_handle<promise_type>;

  SynthTask(SynthTask&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  SynthTask& operator=(SynthTask&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  SynthTask(const SynthTask&) = delete;
  SynthTask& operator=(const SynthTask&) = delete;
  ~SynthTask() {
    if (h_) h_.destroy();
  }

  // For the render's driver: the frame to run first, whether the task has finished, and the
  // error it ended with, rethrown.
  std::coroutine_handle<> Frame() const { return h_; }
  bool Done() const { return h_.done(); }
  void RethrowError() const {
    if (h_.promise().error) std::rethrow_exception(h_.promise().error);
  }

  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
      h.promise().caller = caller;
      return h;
    }
    void await_resume() const {
      if (h.promise().error) std::rethrow_exception(h.promise().error);
    }
  };
  Awaiter operator co_await() && { return {h_}; }

 private:
  explicit SynthTask(Handle h) : h_(h) {}
  Handle h_;
};

}  // namespace eng::synth
