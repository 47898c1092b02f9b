/*
 * Ties one Box2D body to a component's settings and life cycle. OnEnable creates the body,
 * restores the stored velocity and attaches the object's boxes; OnDisable saves the velocity,
 * takes the boxes off and destroys the body. While the body exists, velocity is read from it, and
 * velocity_ stands in during its absence. ApplyMass runs on creation and again as boxes come and
 * go, because Box2D then recomputes the mass from the fixtures.
 */
#include "engine/physics/Rigidbody2D.h"

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"

namespace eng {

namespace {

b2BodyType B2Type(BodyType type) {
  switch (type) {
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

void Rigidbody2D::Fields(FieldList<Rigidbody2D>& f) {
  f.Add("bodyType", &Rigidbody2D::type_);
  f.Add("gravityScale", &Rigidbody2D::gravityScale_);
  f.Add("mass", &Rigidbody2D::mass_);
  f.Add("fixedRotation", &Rigidbody2D::fixedRotation_);
  f.Add("linearDamping", &Rigidbody2D::linearDamping_);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  world().trace().Write("gravity", {{"object", object().Name()}, {"scale", Trace::Number(scale)}});
  if (b2Body* b = Body()) {
    b->SetGravityScale(scale);
    b->SetAwake(true);  // a body held still long enough has gone to sleep
  }
}

Vec2 Rigidbody2D::Velocity() const { return Body() ? ToVec2(Body()->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (b2Body* b = Body()) b->SetLinearVelocity(ToB2(velocity));
}

bool Rigidbody2D::CanPush(const char* what) const {
  if (Body()) return true;
  spdlog::warn("rigidbody on '{}': {} dropped, the body is not in the simulation (inactive or disabled)",
               object().Name(), what);
  return false;
}

void Rigidbody2D::AddForce(Vec2 force) {
  if (!CanPush("force")) return;
  // The true wakes a sleeping body, which would otherwise ignore the force.
  Body()->ApplyForceToCenter(ToB2(force), true);
  world().trace().Write("force", {{"object", object().Name()}, {"x", Trace::Number(force.x)}, {"y", Trace::Number(force.y)}});
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (CanPush("impulse")) Body()->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

void Rigidbody2D::OnEnable() {
  b2BodyDef def;
  def.type = B2Type(type_);
  def.gravityScale = gravityScale_;
  def.fixedRotation = fixedRotation_;
  def.linearDamping = linearDamping_.value;
  body_.Create(object(), def);
  Body()->SetLinearVelocity(ToB2(velocity_));
  // No box is attached yet, so this covers a body that has none; each box attached afterwards
  // applies the mass again.
  ApplyMass();
  AttachBoxes();
}

void Rigidbody2D::OnDisable() {
  if (!body_) return;
  // Steps change the body's velocity without touching velocity_, so it is copied while the body
  // still exists.
  velocity_ = ToVec2(Body()->GetLinearVelocity());
  // Boxes leave first: destroying the body would free their fixtures under them.
  for (auto& c : object().Components())
    if (auto* box = dynamic_cast<BoxCollider2D*>(c.get())) box->Detach();
  body_.Destroy();
  AttachBoxes();
}

void Rigidbody2D::AttachBoxes() {
  for (auto& c : object().Components())
    if (auto* box = dynamic_cast<BoxCollider2D*>(c.get())) box->Attach();
}

void Rigidbody2D::ApplyMass() {
  b2Body* b = Body();
  if (!b || b->GetType() != b2_dynamicBody) return;
  bool solid = false;
  // Trigger boxes have zero density. With nothing else on the body there is no box mass to scale
  // from, so the centre stays at the origin with zero inertia.
  for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) solid = solid || f->GetDensity() > 0;
  b2MassData m{mass_.value, {0, 0}, 0};
  if (solid) {
    b->ResetMassData();
    b->GetMassData(&m);
    // For one 2 x 2 box of density 1, Box2D computes mass 4; with mass_ at 2 the inertia is
    // halved.
    m.I *= mass_.value / m.mass;  // inertia about the origin scales with the mass
    m.mass = mass_.value;
  }
  b->SetMassData(&m);
}

}  // namespace eng
