#pragma once
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/math/Vec.h"

namespace eng {

class Object;
class PhysicsBody;

// The 2D simulation of a world, in metres (one scene unit is one metre). Each fixed step it
// teleports bodies whose objects code moved, steps Box2D, moves the objects after their bodies,
// then tells every component of both objects of each contact that began, trigger boxes included
// (Component::NotifyContactBegin). Contacts wait until the step is over so that handlers may create
// and remove bodies; a pair is dropped when either object was destroyed before its turn.
class PhysicsSystem : public System, private b2ContactListener {
 public:
  static constexpr Vec2 kGravity{0, -9.81f};

  PhysicsSystem();
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  void FixedStep(World& world, float dt) override;

  // Bodies in the simulation, counting the static ones of stand-alone colliders.
  int BodyCount() const { return world_.GetBodyCount(); }

 private:
  friend class PhysicsBody;
  using Pair = std::pair<Ref<Object>, Ref<Object>>;

  // Called by Box2D inside Step; only records.
  void BeginContact(b2Contact* contact) override;
  void DeliverContacts();

  b2World world_;
  std::vector<PhysicsBody*> bodies_;  // creation order
  std::vector<Pair> begun_;
};

}  // namespace eng
