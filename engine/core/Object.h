#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace eng {

class Component;
class World;

// A scene node: name, active flag, parent and children, transform and components.
// Objects are owned by their parent (or by the world, at the root) and freed at the end of the
// frame in which they were destroyed; everyone else holds them through Ref<Object>.
class Object : public Entity {
 public:
  Object(World& world, std::string name);
  ~Object() override;

  World& world() const { return *world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string Path() const;  // "Root/Child/Grandchild"

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroying() const { return destroying_; }

  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object* FindChild(std::string_view name) const;     // direct child by name
  Object* FindDescendant(std::string_view path) const;  // "a/b/c" below this object
  // Moves this object under `parent` (nullptr = scene root); keeps the world transform when asked.
  void SetParent(Object* parent, bool keepWorld = true);

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);  // normalised, as the engine stores only unit rotations
  Vec3 LossyScale() const;
  // World-space unit vectors of the object's local y and x axes (rotation only, scale ignored).
  Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }
  Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const;  // this object first, then depth first
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

 private:
  friend class World;
  void Attach(std::shared_ptr<Component> c);
  void PropagateActive(bool wasActive);

  World* world_;
  std::string name_;
  bool activeSelf_ = true;
  bool destroying_ = false;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
};

template <class T>
T* Object::GetComponentInChildren() const {
  if (auto* t = GetComponent<T>()) return t;
  for (auto& ch : children_)
    if (auto* t = ch->GetComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace eng
