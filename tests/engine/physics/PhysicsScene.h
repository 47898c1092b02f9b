#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/BindContext.h"
#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng::test {

inline constexpr float kStep = 1.0f / 50.0f;

// Names of the objects this object's contacts began with, in delivery order.
struct ContactLog : Component {
  std::vector<std::string> others;
  std::function<void(Object& self, Object& other)> onContact;

 protected:
  void OnContactBegin(Object& other) override {
    others.push_back(other.Name());
    if (onContact) onContact(object(), other);
  }
};

// A world with physics, and the bodies the tests drop onto each other.
struct PhysicsScene : testing::Test {
  World world;
  PhysicsSystem& physics = world.AddSystem<PhysicsSystem>();

  // Adds T with content fields bound before it wakes, as instantiation does.
  template <class T>
  T& Add(Object& o, const Json& fields = Json::object()) {
    world.BeginBuild();
    T* c = o.AddComponent<T>();
    BindContext ctx(nullptr, "test.json");
    BindFields(fields, *c, ctx);
    world.EndBuild(o);
    return *c;
  }

  // A static box of its own, with a contact log.
  Object& Box(const std::string& name, Vec3 position, const Json& box = Json::object()) {
    Object& o = world.CreateObject(name);
    o.SetPosition(position);
    Add<BoxCollider2D>(o, box);
    o.AddComponent<ContactLog>();
    return o;
  }
  // A 10 x 1 floor whose top is at y = 0.5, named as the game's ground is.
  Object& Ground(Json box = Json::object()) {
    box["size"] = {10, 1};
    return Box("Collider", {0, 0, 0}, box);
  }

  // A body with a unit box and a contact log.
  Rigidbody2D& Body(const std::string& name, Vec3 position, const Json& body = Json::object(),
                    const Json& box = Json::object()) {
    Object& o = world.CreateObject(name);
    o.SetPosition(position);
    auto& rb = Add<Rigidbody2D>(o, body);
    Add<BoxCollider2D>(o, box);
    o.AddComponent<ContactLog>();
    return rb;
  }

  void Run(int steps) {
    for (int i = 0; i < steps; ++i) world.Step(kStep);
  }

  static ContactLog& Log(Object& o) { return *o.GetComponent<ContactLog>(); }
  static ContactLog& Log(Rigidbody2D& rb) { return Log(rb.object()); }
};

}  // namespace eng::test
