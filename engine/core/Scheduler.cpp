#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {
// Clock values are sums of frame durations; this absorbs their rounding.
constexpr double kClockSlack = 1e-9;
}  // namespace

Scheduler::~Scheduler() { DestroyDetached(); }

uint64_t Scheduler::At(double due, std::coroutine_handle<> h) {
  uint64_t t = nextTicket_++;
  // The ticket breaks ties, so waiters due at the same time resume in the order they asked.
  timed_.emplace(std::make_pair(due, t), h);
  dueOf_[t] = due;
  return t;
}

uint64_t Scheduler::NextFrame(std::coroutine_handle<> h) {
  uint64_t t = nextTicket_++;
  nextFrame_.push_back({h, t});
  return t;
}

void Scheduler::Cancel(uint64_t ticket) {
  if (auto it = dueOf_.find(ticket); it != dueOf_.end()) {
    timed_.erase({it->second, ticket});
    dueOf_.erase(it);
    return;
  }
  // The frame lists hold their entries in ticket order (tickets only grow), so a search finds
  // the one entry at a cost that does not grow with the number of waiters.
  auto drop = [ticket](std::vector<Entry>& list) {
    auto it = std::lower_bound(list.begin(), list.end(), ticket,
                               [](const Entry& e, uint64_t t) { return e.ticket < t; });
    if (it != list.end() && it->ticket == ticket) it->handle = {};
  };
  drop(nextFrame_);
  drop(thisFrame_);
  drop(running_);
}

bool Scheduler::RequestKill(std::coroutine_handle<> h) {
  if (resuming_ != h.address()) return false;
  killResuming_ = true;
  return true;
}

void Scheduler::Resume(std::coroutine_handle<> h) {
  resuming_ = h.address();
  killResuming_ = false;
  h.resume();
  void* last = std::exchange(resuming_, nullptr);
  if (std::exchange(killResuming_, false)) std::coroutine_handle<>::from_address(last).destroy();
}

void Scheduler::BeginFrame(double now) {
  now_ = now;
  thisFrame_.insert(thisFrame_.end(), nextFrame_.begin(), nextFrame_.end());
  nextFrame_.clear();
}

void Scheduler::RunDue(double now) {
  now_ = now;
  // Waiters added since the frame began, while resuming too, belong to the next frame.
  running_ = std::move(thisFrame_);
  thisFrame_.clear();
  for (size_t i = 0; i < running_.size(); ++i)
    if (auto h = running_[i].handle) Resume(h);
  running_.clear();
  while (!timed_.empty() && timed_.begin()->first.first <= now + kClockSlack) {
    auto it = timed_.begin();
    auto h = it->second;
    dueOf_.erase(it->first.second);
    timed_.erase(it);
    Resume(h);
  }
}

void Scheduler::DestroyDetached() {
  // Destroying a frame may finish others (their awaiters cancel); take one at a time.
  while (!detached_.empty()) {
    void* addr = *detached_.begin();
    detached_.erase(detached_.begin());
    std::coroutine_handle<>::from_address(addr).destroy();
  }
}

}  // namespace eng
