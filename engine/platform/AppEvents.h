#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/System.h"

namespace eng {

// What the application around the world is told and asked: the window reports losing focus, the
// game asks to quit. Backends without a window (headless runs) report nothing and never quit.
class AppEvents : public System {
 public:
  using Handler = std::function<void()>;

  // Handlers run at once, on the main thread, outside any frame; the id removes one.
  uint64_t AddFocusLostHandler(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void RemoveFocusLostHandler(uint64_t id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  // Called by the window.
  void NotifyFocusLost() {
    auto handlers = handlers_;  // a handler may remove itself
    for (auto& h : handlers) h.second();
  }

  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  std::vector<std::pair<uint64_t, Handler>> handlers_;
  uint64_t nextId_ = 1;
  bool quitRequested_ = false;
};

}  // namespace eng
