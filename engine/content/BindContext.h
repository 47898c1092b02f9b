#pragma once
#include <charconv>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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
  BindContext(Content* content, std::string file, std::string pointer = "")
      : content_(content), file_(std::move(file)), pointer_(std::move(pointer)) {}

  [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file_, pointer_, message); }
  const std::string& File() const { return file_; }
  const std::string& Pointer() const { return pointer_; }
  Content& content() const;
  // Fails at `field` when the content declares names of `kind` and `name` is not one of them
  // (Content::DeclareNames); bindings without content check nothing.
  void CheckName(std::string_view field, std::string_view kind, const std::string& name);

  // Extends the pointer for the lifetime of the returned guard.
  class Scope {
   public:
    Scope(BindContext& ctx, std::string_view token) : ctx_(ctx), size_(ctx.pointer_.size()) {
      AppendPointerToken(ctx.pointer_, token);
    }
    Scope(BindContext& ctx, size_t index) : ctx_(ctx), size_(ctx.pointer_.size()) {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
      ctx.pointer_ += '/';
      ctx.pointer_.append(digits, end);
    }
    ~Scope() { ctx_.pointer_.resize(size_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    BindContext& ctx_;
    size_t size_;
  };
  Scope At(std::string_view token) { return Scope(*this, token); }
  Scope At(size_t index) { return Scope(*this, index); }

  // Object lookup inside the instance being built ("Child/Grandchild" from its root).
  void SetInstanceRoot(Object* root);
  // Without an instance root, paths start at the scene root of this world, and bare names are
  // looked up among the scene's roots and their descendants.
  void SetWorld(World* world) { world_ = world; }
  void SetSceneRoots(std::vector<Object*> roots);

  // The object whose component is being bound: bare names are looked up among its descendants
  // before the whole instance.
  class CarrierScope {
   public:
    CarrierScope(BindContext& ctx, Object* carrier) : ctx_(ctx), saved_(std::exchange(ctx.carrier_, carrier)) {}
    ~CarrierScope() { ctx_.carrier_ = saved_; }
    CarrierScope(const CarrierScope&) = delete;
    CarrierScope& operator=(const CarrierScope&) = delete;

   private:
    BindContext& ctx_;
    Object* saved_;
  };
  Object* Carrier() const { return carrier_; }

  // A path from the root, else a bare name (FindByName); nullptr when nothing matches.
  Object* Resolve(std::string_view path, Object* carrier = nullptr);
  // The one object called by any of `names`, first among the carrier's descendants, then in the
  // whole instance; nullptr when none is. Two matches in the scope where one is found fail.
  Object* FindByName(std::initializer_list<std::string_view> names, Object* carrier);

  void Defer(std::function<void()> fn);
  void RunDeferred();

 private:
  Content* content_;
  std::string file_;
  std::string pointer_;
  // The path shown in errors: from the instance root, or from the scene root.
  std::string PathOf(const Object& o) const;

  Object* root_ = nullptr;
  World* world_ = nullptr;
  std::vector<Object*> sceneRoots_;
  Object* carrier_ = nullptr;
  // Every object of the instance by name, built on the first bare-name lookup (the instance is
  // complete by then), so that lookups stay cheap in large files.
  std::unordered_map<std::string, std::vector<Object*>> byName_;
  bool indexed_ = false;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace eng
