#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

// Thrown when code reaches through a handle whose object is gone; the task machinery catches it
// and ends the sequence that did it (trace event "ended").
struct DestroyedError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Entity;

// Slot table behind generational handles. A slot's generation changes when its entity is
// destroyed, so every handle taken earlier reads as dead from then on.
class Registry {
 public:
  struct Slot {
    uint32_t generation = 1;
    Entity* entity = nullptr;
    std::string lastName;  // kept after death for the "ended" reason
  };
  uint32_t Add(Entity* e);
  void Remove(uint32_t index, std::string name);
  const Slot& At(uint32_t index) const { return slots_[index]; }

 private:
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

// Base of everything a handle can point at (scene objects and components).
class Entity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;
  bool IsAlive() const { return registry_ && registry_->At(index_).generation == generation_; }

 private:
  template <class T>
  friend class Ref;
  friend class World;
  std::shared_ptr<Registry> registry_;
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {  // NOLINT: implicit on purpose, a live pointer converts to its handle
    if (p && p->registry_) {
      reg_ = p->registry_;
      index_ = p->index_;
      gen_ = p->generation_;
      ptr_ = p;
    }
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT: derived to base

  T* get() const { return (reg_ && reg_->At(index_).generation == gen_) ? ptr_ : nullptr; }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }
  T& Get() const {
    if (T* p = get()) return *p;
    throw DestroyedError(reg_ ? "destroyed object '" + reg_->At(index_).lastName + "'" : "empty reference");
  }
  explicit operator bool() const { return get() != nullptr; }
  bool IsSet() const { return reg_ != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  std::shared_ptr<Registry> reg_;
  uint32_t index_ = 0;
  uint32_t gen_ = 0;
  T* ptr_ = nullptr;
};

}  // namespace eng
