#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/DrawnBounds.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

void BoxCollider2D::Fields(FieldList<BoxCollider2D>& f) {
  f.Add("size", &BoxCollider2D::size_);
  f.Add("offset", &BoxCollider2D::offset_);
  f.Add("isTrigger", &BoxCollider2D::isTrigger_);
}

void BoxCollider2D::Awake() {
  if (size_.value != Vec2{}) return;
  auto drawn = DrawnBounds(object());
  bool measured = drawn && drawn->Size().x > 0 && drawn->Size().y > 0;
  size_.value = measured ? drawn->Size() : Vec2{1, 1};
  if (measured && offset_ == Vec2{}) offset_ = drawn->Centre();
}

void BoxCollider2D::Attach() {
  Rigidbody2D* rb = object().GetComponent<Rigidbody2D>();
  bool wanted = IsActiveAndEnabled() && !object().IsDestroying();
  bool onRigidbody = rb && rb->IsActiveAndEnabled();
  PhysicsBody* target = nullptr;
  if (wanted) target = onRigidbody ? &rb->body_ : &own_;
  if (fixture_ && target && fixture_->GetBody() == target->get()) return;
  Detach();
  if (!wanted || (onRigidbody && !rb->body_)) return;
  if (!onRigidbody) own_.Create(object(), b2BodyDef{});  // static by default
  CreateFixture(*target);
  if (onRigidbody) rb->ApplyMass();
}

void BoxCollider2D::Detach() {
  if (fixture_) {
    b2Body* body = fixture_->GetBody();
    body->DestroyFixture(fixture_);  // Box2D wakes what rested on it
    fixture_ = nullptr;
    if (auto* rb = object().GetComponent<Rigidbody2D>(); rb && rb->Body() == body) rb->ApplyMass();
  }
  own_.Destroy();
}

void BoxCollider2D::CreateFixture(PhysicsBody& target) {
  // The body must stand where its object is before the box is placed relative to it.
  target.PushPose();
  b2Body& body = *target.get();
  Object& o = object();
  // Through the object's full transform, so parent scale, negative scale and a turn about y (a
  // character facing back) all land the box where it is drawn.
  auto inBody = [&](Vec2 local) {
    Vec3 w = o.TransformPoint({local.x, local.y, 0});
    return body.GetLocalPoint({w.x, w.y});
  };
  Vec2 half = size_.value * 0.5f;
  b2Vec2 centre = inBody(offset_);
  b2Vec2 ax = inBody(offset_ + Vec2{half.x, 0}) - centre;
  b2Vec2 ay = inBody(offset_ + Vec2{0, half.y}) - centre;
  // A zero scale (an object popping in from nothing) would make a degenerate polygon.
  b2PolygonShape shape;
  shape.SetAsBox(std::max(ax.Length(), b2_linearSlop), std::max(ay.Length(), b2_linearSlop), centre,
                 std::atan2(ax.y, ax.x));
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = isTrigger_;
  def.density = isTrigger_ ? 0.0f : 1.0f;  // triggers do not move the centre of mass
  fixture_ = body.CreateFixture(&def);
  body.SetAwake(true);  // a sleeping body would not notice its new box touching anything
}

}  // namespace eng
