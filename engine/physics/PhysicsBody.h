#pragma once
#include <box2d/box2d.h>

#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace eng {

class Object;
class PhysicsSystem;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToVec2(b2Vec2 v) { return {v.x, v.y}; }

// One Box2D body bound to a scene object, owned by the component that wants it. The body starts
// at the object's world pose; it is teleported when code moves or turns the object, and the
// object follows it after each step (x, y and the turn about z; depth is left alone).
class PhysicsBody {
 public:
  PhysicsBody() = default;
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;
  ~PhysicsBody() { Destroy(); }

  // In the world's PhysicsSystem; throws std::logic_error when the world has none.
  void Create(Object& object, b2BodyDef def);
  void Destroy();
  b2Body* get() const { return body_; }
  explicit operator bool() const { return body_ != nullptr; }

  // Teleports the body to its object when code moved or turned the object since the last sync.
  void PushPose();
  // Moves the object to where the step left the body.
  void PullPose();

 private:
  void Remember(const Object& object);

  PhysicsSystem* system_ = nullptr;
  b2Body* body_ = nullptr;
  Ref<Object> object_;
  // The object's pose as last synced, to tell a move by code from our own write.
  Vec3 position_{};
  Quat rotation_{};
  float angle_ = 0;  // the body's angle then, radians
};

}  // namespace eng
