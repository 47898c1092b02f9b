#pragma once
#include <cstddef>
#include <functional>

namespace eng {

// Runs job(i) for every i below `count` on up to `threads` threads (the calling one among them),
// which take the indices in order. When jobs fail, the failure of the lowest index is rethrown,
// as a loop that stops at its first failure would throw it; no index after a failed one starts.
// Jobs that run at once must share nothing unguarded.
void RunInOrder(size_t count, size_t threads, const std::function<void(size_t)>& job);

// The threads worth starting for such work: the processors this process may run on, at most
// `cap`; 1 where threads cannot be started.
size_t UsableThreads(size_t cap);

}  // namespace eng
