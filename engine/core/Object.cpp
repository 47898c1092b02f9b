/*
 * Keeps the scene tree: transforms are stored relative to the parent, and world-space values and
 * effective activity are worked out by walking up the parent chain. Changes of activity are pushed
 * down instead, with the world activating or deactivating the components. SetActive and SetParent
 * sample the old activity first, because PropagateActive compares it with the new.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace eng {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  PropagateActive(was);
}

// Tells every component below whose effective activity flipped; `wasActive` is this object's
// activity before the change.
void Object::PropagateActive(bool wasActive) {
  bool now = ActiveInHierarchy();
  // A flag flipped under an inactive ancestor has no effect below, so the walk stops here.
  if (now == wasActive) return;
  // Copies guard against hooks that add components or children while we walk.
  auto comps = components_;
  for (auto& c : comps) {
    if (now)
      world_->ActivateComponent(*c);
    else
      world_->DeactivateComponent(*c);
  }
  std::vector<Object*> kids;
  for (auto& ch : children_) kids.push_back(ch.get());
  // A child active in itself shared this object's activity before the change, so the same
  // wasActive holds for it.
  for (Object* ch : kids)
    if (ch->activeSelf_) ch->PropagateActive(wasActive);
}

Object* Object::FindChild(std::string_view name) const {
  for (auto& ch : children_)
    if (ch->name_ == name) return ch.get();
  return nullptr;
}

Object* Object::FindDescendant(std::string_view path) const {
  const Object* o = this;
  // For "a/b" the first pass finds "a" and leaves "b", the second leaves nothing; an empty path
  // yields this object.
  while (o && !path.empty()) {
    auto slash = path.find('/');
    o = o->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(o);
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Read before Detach, while the old parent chain still defines the world transform.
  Vec3 pos = Position();
  Quat rot = Rotation();
  Vec3 scale = LossyScale();
  bool was = ActiveInHierarchy();
  std::unique_ptr<Object> self = world_->Detach(*this);
  parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(self));
  else
    world_->roots_.push_back(std::move(self));
  if (keepWorld) {
    SetPosition(pos);
    SetRotation(rot);
    Vec3 ps = parent ? parent->LossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scaled 2 becomes local 3; a zero parent scale leaves the value
    // undivided.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  }
  PropagateActive(was);
}

Vec3 Object::TransformPoint(Vec3 local) const {
  // Scale, rotate, then move: unrotated at x 5 with scale 2, local x 1 becomes 7.
  Vec3 p = localPosition_ + localRotation_.Rotate(local * localScale_);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 q = localRotation_.Inverse().Rotate(p - localPosition_);
  // Undoes that as (7 - 5) / 2 = 1; an axis scaled to zero yields 0.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(q.x, localScale_.x), div(q.y, localScale_.y), div(q.z, localScale_.z)};
}

Vec3 Object::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Object::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Object::SetRotation(Quat world) {
  Quat q = world.Normalized();
  localRotation_ = parent_ ? (parent_->Rotation().Inverse() * q).Normalized() : q;
}

Vec3 Object::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Object::Attach(std::shared_ptr<Component> c) {
  components_.push_back(c);
  world_->Adopt(*c);
  // Set before activation, so object() already resolves in the component's hooks.
  c->object_ = Ref<Object>(this);
  if (!world_->building_ && ActiveInHierarchy()) world_->ActivateComponent(*c);
}

}  // namespace eng
