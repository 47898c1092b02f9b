#pragma once
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

class Component;
class Scheduler;

// The coroutine type of every sequence. A Task starts at once and runs until its first wait.
// Dropped by its caller it runs on detached, like a fire-and-forget delayed task; handed to
// Component::StartRoutine it becomes a frame routine that ends with its owner; co_awaited it is
// a sub-sequence of its caller and dies with the frame that awaits it (a routine ended while it
// waits on a sub-sequence ends that sub-sequence too). An error in a sub-sequence ends its caller,
// also when it happens before the sub-sequence's first wait.
//
// A coroutine that is a member of a component keeps that component's memory alive until it
// finishes, so its own fields stay readable after the component was destroyed; touching a
// destroyed scene object through a Ref throws DestroyedError, which ends the sequence cleanly
// (trace event "ended"). When the component is gone too, that end is the expected one for a
// sequence that outlived its owner: it is only logged at debug level.
class Task {
 public:
  struct promise_type {
    promise_type() = default;
    template <class Self, class... A>
      requires std::is_base_of_v<Component, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, A&...) : keepAlive(KeepAlive(self)) {}

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::shared_ptr<Component> keepAlive;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;  // handed to the awaiting caller, else reported once
    bool detached = false;
    bool routine = false;  // owned by a component: nobody will await it
    bool done = false;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool Done() const { return !h_ || h_.promise().done; }
  // Ends the sequence now, wherever it waits (used by owners such as components).
  void Kill();

  // co_await on a Task runs it as a sub-sequence; an error inside ends the caller too.
  struct Awaiter {
    Task& task;
    bool await_ready() const noexcept { return task.Done(); }
    void await_suspend(std::coroutine_handle<> caller) noexcept { task.h_.promise().continuation = caller; }
    void await_resume();
  };
  Awaiter operator co_await() & { return {*this}; }
  Awaiter operator co_await() && { return {*this}; }

 private:
  explicit Task(Handle h) : h_(h) {}
  friend class Component;
  static std::shared_ptr<Component> KeepAlive(Component& c);
  static void ReportEnd(std::exception_ptr error, const Component* owner) noexcept;
  void Release();
  Handle h_;
};

// Waits `ms` milliseconds of the clock; 0 or less completes at once without suspending.
struct Delay {
  explicit Delay(int ms) : ms(ms) {}
  int ms;
  bool await_ready() const noexcept { return ms <= 0; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
  ~Delay();
  Delay(const Delay&) = delete;
  Delay& operator=(const Delay&) = delete;
  Scheduler* scheduler = nullptr;
  uint64_t ticket = 0;
};

// Waits `seconds` of game time; zero or less waits for the next frame.
struct WaitSeconds {
  explicit WaitSeconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
  ~WaitSeconds();
  WaitSeconds(const WaitSeconds&) = delete;
  WaitSeconds& operator=(const WaitSeconds&) = delete;
  Scheduler* scheduler = nullptr;
  uint64_t ticket = 0;
};

// Resumes in the next frame.
struct NextFrame : WaitSeconds {
  NextFrame() : WaitSeconds(0) {}
};

}  // namespace eng
