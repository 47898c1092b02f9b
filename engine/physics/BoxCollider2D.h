#pragma once
#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/physics/Bounded.h"
#include "engine/physics/PhysicsBody.h"

namespace eng {

// A box in the simulation: on the Rigidbody2D of its object when there is an active one, else on a
// static body of its own. Size and offset are in the object's local units. The box takes the
// object's world scale and mirroring when it is placed (when it becomes active, or moves to or from
// a Rigidbody2D) and keeps that shape; the body carries later moves and turns in the screen plane.
// A trigger box reports contacts but does not push.
//
// A box given no size (one added at run time, or content without "size") takes, when it wakes,
// the size of what its object draws (see DrawnBounds: its own and its children's sprites, not
// skeletons), centred on the drawing unless an offset is given; 1 x 1 when nothing is drawn.
// The object's world scale then applies as to any box.
class BoxCollider2D : public Component {
 public:
  static void Fields(FieldList<BoxCollider2D>& f);

  // Zero before a box given no size wakes.
  Vec2 Size() const { return size_.value; }
  Vec2 Offset() const { return offset_; }
  bool IsTrigger() const { return isTrigger_; }
  // The collider's scene object's name, which contact handlers match on.
  const std::string& Name() const { return object().Name(); }

 protected:
  void Awake() override;
  void OnEnable() override { Attach(); }
  void OnDisable() override { Detach(); }

 private:
  friend class Rigidbody2D;
  // Puts the box where it belongs now (see the class comment); nowhere while inactive, or while
  // the object's Rigidbody2D has yet to create its body, which attaches the box when it does.
  void Attach();
  void Detach();
  void CreateFixture(PhysicsBody& body);

  Bounded<Vec2, Floor::AboveZero> size_{};  // zero: not given, fitted on waking
  Vec2 offset_{};
  bool isTrigger_ = false;
  b2Fixture* fixture_ = nullptr;
  PhysicsBody own_;  // the static body used when there is no Rigidbody2D
};

}  // namespace eng
