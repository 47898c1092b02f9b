#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsBody.h"

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Object& OwnerOf(b2Fixture& fixture) {
  // Box2D keeps the tag as an integer.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return *reinterpret_cast<Object*>(fixture.GetBody()->GetUserData().pointer);
}

bool StillHere(const Ref<Object>& object) {
  Object* o = object.get();
  return o && !o->IsDestroying();
}

void Tell(Object& self, Object& other) {
  auto components = self.Components();  // a handler may add components
  for (auto& c : components) c->NotifyContactBegin(other);
}

}  // namespace

PhysicsSystem::PhysicsSystem() : world_(ToB2(kGravity)) { world_.SetContactListener(this); }

void PhysicsSystem::FixedStep(World&, float dt) {
  for (PhysicsBody* b : bodies_) b->PushPose();
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  for (PhysicsBody* b : bodies_) b->PullPose();
  DeliverContacts();
}

void PhysicsSystem::BeginContact(b2Contact* contact) {
  begun_.emplace_back(&OwnerOf(*contact->GetFixtureA()), &OwnerOf(*contact->GetFixtureB()));
}

void PhysicsSystem::DeliverContacts() {
  auto begun = std::exchange(begun_, {});
  for (auto& [a, b] : begun) {
    if (!StillHere(a) || !StillHere(b)) continue;
    // Both sides hear of it even when the first one's handler destroys the second.
    Object& first = *a.get();
    Object& second = *b.get();
    Tell(first, second);
    Tell(second, first);
  }
}

}  // namespace eng
