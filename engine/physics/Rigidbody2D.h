#pragma once
#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/physics/BodyType.h"
#include "engine/physics/Bounded.h"
#include "engine/physics/PhysicsBody.h"

namespace eng {

// A body in the world's PhysicsSystem that moves its object. It exists while the component is
// active and enabled, and carries the BoxCollider2D boxes of its object; the mass is the `mass`
// field whatever the boxes' size. Units are metres, seconds and kilograms.
class Rigidbody2D : public Component {
 public:
  static void Fields(FieldList<Rigidbody2D>& f);

  BodyType Type() const { return type_; }
  float Mass() const { return mass_.value; }
  bool FixedRotation() const { return fixedRotation_; }
  float LinearDamping() const { return linearDamping_.value; }

  // Takes effect at the next step, waking the body: a body held still at 0 falls once set to 1.
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);

  // Kept while the body is absent (inactive object) and given to it when it comes back.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Pushes need a body in the simulation; without one they are logged and dropped.
  // Force mode: changes the velocity by force·dt/mass over the next step, then is spent.
  void AddForce(Vec2 force);
  // Changes the velocity by impulse/mass at once.
  void AddImpulse(Vec2 impulse);

 protected:
  // Creates the body at the object's pose and moves the object's boxes onto it.
  void OnEnable() override;
  // Removes the body; the object's boxes that stay active become static ones of their own.
  void OnDisable() override;

 private:
  friend class BoxCollider2D;
  b2Body* Body() const { return body_.get(); }
  // Box2D gives a body the mass of its boxes' area; ours is the field's, with the boxes' centre.
  void ApplyMass();
  bool CanPush(const char* what) const;
  void AttachBoxes();

  BodyType type_ = BodyType::Dynamic;
  float gravityScale_ = 1;
  Bounded<float, Floor::AboveZero> mass_{1};
  bool fixedRotation_ = true;
  Bounded<float, Floor::ZeroOrMore> linearDamping_{0};
  Vec2 velocity_{};
  PhysicsBody body_;
};

}  // namespace eng
