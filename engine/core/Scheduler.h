#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace eng {

// Holds suspended sequences until their time comes. Resumes happen only inside RunDue, on the
// main thread; a waiter whose frame is destroyed first cancels its ticket.
class Scheduler {
 public:
  ~Scheduler();
  // Resume h at the first RunDue whose clock is at or past `due` seconds, and never in the frame
  // that asked. Returns a ticket for Cancel.
  uint64_t At(double due, std::coroutine_handle<> h);
  // Resume h in the RunDue of the frame after this one, wherever in this frame it asked (its
  // start-ups and input come before this frame's RunDue).
  uint64_t NextFrame(std::coroutine_handle<> h);
  void Cancel(uint64_t ticket);
  void RunDue(double now);
  // A routine killed while it is the one running is destroyed once it returns control.
  bool RequestKill(std::coroutine_handle<> h);
  // A finished sub-sequence hands the thread to its caller, which is then the one running.
  void Transfer(std::coroutine_handle<> from, std::coroutine_handle<> to) {
    if (resuming_ == from.address()) resuming_ = to.address();
  }
  double Now() const { return now_; }
  // A frame begins at clock `now`: the next-frame waiters asked for so far are this frame's.
  void BeginFrame(double now);
  size_t Pending() const { return timed_.size() + thisFrame_.size() + nextFrame_.size(); }

  // Detached sequences are owned by no one; they are tracked so teardown can free them.
  void AddDetached(std::coroutine_handle<> h) { detached_.insert(h.address()); }
  void RemoveDetached(std::coroutine_handle<> h) { detached_.erase(h.address()); }
  void DestroyDetached();

 private:
  struct Entry {
    std::coroutine_handle<> handle;
    uint64_t ticket;
  };
  void Resume(std::coroutine_handle<> h);
  double now_ = 0;
  void* resuming_ = nullptr;
  bool killResuming_ = false;
  std::vector<Entry> running_;
  std::vector<Entry> thisFrame_;
  uint64_t nextTicket_ = 1;
  std::map<std::pair<double, uint64_t>, std::coroutine_handle<>> timed_;
  std::unordered_map<uint64_t, double> dueOf_;
  std::vector<Entry> nextFrame_;
  std::unordered_set<void*> detached_;
};

}  // namespace eng
