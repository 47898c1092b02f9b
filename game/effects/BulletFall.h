#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/math/Vec.h"

namespace eng {
class Rigidbody2D;
}

// Drops its projectile after a random wait of 0 to 10 s and puts it back at its start whenever
// it hits the ground (the object named "Collider"), from where it falls on at once. Its object
// needs a Rigidbody2D whose gravity scale is 0 until the drop.
class BulletFall : public eng::Component {
 protected:
  // Takes the start and the body, then waits to drop.
  void Start() override;
  void OnContactBegin(eng::Object& other) override;

 private:
  // Detached, as the drop does not depend on the object staying active meanwhile.
  eng::Task Drop();

  eng::Vec2 originPosition{};
  eng::Ref<eng::Rigidbody2D> body;
};
