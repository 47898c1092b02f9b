#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"

namespace eng {

class Content;
class Object;
class World;

// Where a binding is in its file, and what it may refer to. Object references are resolved once
// the whole instance exists (Defer), so a field may name an object built after it.
class BindContext {
 public:
  BindContext(Content* content, std::string file) : content_(content), file_(std::move(file)) {}

  [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file_, pointer_, message); }
  const std::string& File() const { return file_; }
  const std::string& Pointer() const { return pointer_; }
  Content& content() const;

  // Extends the pointer for the lifetime of the returned guard.
  class Scope {
   public:
    Scope(BindContext& ctx, std::string_view token) : ctx_(ctx), size_(ctx.pointer_.size()) {
      ctx.pointer_ += "/" + EscapePointerToken(token);
    }
    ~Scope() { ctx_.pointer_.resize(size_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    BindContext& ctx_;
    size_t size_;
  };
  Scope At(std::string_view token) { return Scope(*this, token); }
  Scope At(size_t index) { return Scope(*this, std::to_string(index)); }

  // Object lookup inside the instance being built ("Child/Grandchild" from its root).
  void SetInstanceRoot(Object* root) { root_ = root; }
  // Without an instance root, paths start at the scene root of this world.
  void SetWorld(World* world) { world_ = world; }
  Object* Resolve(std::string_view path) const;
  void Defer(std::function<void()> fn);
  void RunDeferred();

 private:
  Content* content_;
  std::string file_;
  std::string pointer_;
  Object* root_ = nullptr;
  World* world_ = nullptr;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace eng
