#include "engine/content/InOrderWorkers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace eng {

void RunInOrder(size_t count, size_t threads, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  std::atomic<size_t> failed{count};  // the lowest index that failed so far
  std::vector<std::exception_ptr> errors(count);
  auto work = [&] {
    for (size_t i = next++; i < count && i < failed.load(); i = next++) {
      try {
        job(i);
      } catch (...) {
        errors[i] = std::current_exception();
        size_t lowest = failed.load();
        while (i < lowest && !failed.compare_exchange_weak(lowest, i)) {
        }
      }
    }
  };
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < std::min(threads, count); ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // the threads started so far do the work
    }
  }
  work();
  for (std::thread& h : helpers) h.join();
  if (failed < count) std::rethrow_exception(errors[failed]);
}

size_t UsableThreads(size_t cap) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  (void)cap;
  return 1;  // the page's one thread
#else
  size_t n = std::thread::hardware_concurrency();
#ifdef __linux__
  // A process kept to some processors (taskset, a container's share) gets no more threads than those.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) n = static_cast<size_t>(CPU_COUNT(&set));
#endif
  return std::clamp<size_t>(n, 1, std::max<size_t>(cap, 1));
#endif
}

}  // namespace eng
