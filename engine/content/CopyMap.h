#pragma once
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

// Originals to their copies while a subtree is copied: references into the copied subtree are
// redirected to the copy, references elsewhere are kept.
class CopyMap {
 public:
  void Add(const Entity& original, Entity& copy) { copies_[&original] = &copy; }
  template <class T>
  Ref<T> Redirect(const Ref<T>& original) const {
    T* target = original.get();
    if (!target) return original;
    auto it = copies_.find(target);
    return it == copies_.end() ? original : Ref<T>(static_cast<T*>(it->second));
  }

 private:
  std::unordered_map<const Entity*, Entity*> copies_;
};

// How a field's value is copied from an original to its copy; plain assignment unless a type
// holds references.
template <class M>
struct FieldCopy {
  static_assert(std::is_copy_assignable_v<M>,
                "a component field must be copy-assignable (or have a FieldCopy) so the object can be copied");
  static void Copy(const M& from, M& to, const CopyMap&) { to = from; }
};

template <class T>
struct FieldCopy<Ref<T>> {
  static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) { to = map.Redirect(from); }
};

template <class E>
struct FieldCopy<std::vector<E>> {
  static void Copy(const std::vector<E>& from, std::vector<E>& to, const CopyMap& map) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCopy<E>::Copy(from[i], to[i], map);
  }
};

}  // namespace eng
