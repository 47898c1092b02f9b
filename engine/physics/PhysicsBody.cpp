#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace eng {

namespace {

// The turn in the screen plane, read from where the object's up points: a character facing back
// (half a turn about y) stays upright, its mirroring left to the shape of its boxes.
float PlaneAngle(const Quat& rotation) {
  Vec3 up = rotation.Rotate({0, 1, 0});
  return std::atan2(-up.x, up.y);
}

}  // namespace

void PhysicsBody::Create(Object& object, b2BodyDef def) {
  Destroy();
  auto* system = object.world().FindSystem<PhysicsSystem>();
  if (!system)
    throw std::logic_error("'" + object.Name() + "' needs a physics body but the world has no PhysicsSystem");
  Vec3 p = object.Position();
  def.position.Set(p.x, p.y);
  def.angle = PlaneAngle(object.Rotation());
  def.userData.pointer = reinterpret_cast<uintptr_t>(&object);
  body_ = system->world_.CreateBody(&def);
  system_ = system;
  object_ = Ref<Object>(&object);
  system_->bodies_.push_back(this);
  Remember(object);
}

void PhysicsBody::Destroy() {
  if (!body_) return;
  system_->world_.DestroyBody(body_);
  std::erase(system_->bodies_, this);
  body_ = nullptr;
  system_ = nullptr;
}

void PhysicsBody::Remember(const Object& object) {
  position_ = object.Position();
  rotation_ = object.Rotation();
  angle_ = body_->GetAngle();
}

void PhysicsBody::PushPose() {
  Object& o = object_.Get();
  Vec3 p = o.Position();
  Quat r = o.Rotation();
  if (p == position_ && r == rotation_) return;
  body_->SetTransform({p.x, p.y}, PlaneAngle(r));
  body_->SetAwake(true);
  Remember(o);
}

void PhysicsBody::PullPose() {
  if (body_->GetType() == b2_staticBody || !body_->IsAwake()) return;
  Object& o = object_.Get();
  b2Vec2 p = body_->GetPosition();
  o.SetPosition({p.x, p.y, o.Position().z});
  // Turn by what the body turned, keeping any tilt out of the screen plane.
  if (float turned = body_->GetAngle() - angle_; turned != 0)
    o.SetRotation(Quat::AxisAngle({0, 0, 1}, turned / kDegToRad) * o.Rotation());
  Remember(o);
}

}  // namespace eng
