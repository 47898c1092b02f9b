/*
 * Drops bodies and small probes onto box colliders and reads the outcome from positions, contact
 * logs and the physics body count. The placement tests build one object per case and ask whether a
 * probe touches a point inside the expected box and a point outside it. Other tests let a body
 * land, pass through or fall asleep, and the last binds content fields to a box that never wakes.
 * Contacts arrive during world.Step, and a destroyed object's body stays until the next step, so
 * cases sharing a world end with a destroy and a step.
 */
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace eng {
namespace {

using test::kStep;
using BoxCollider2DTest = test::PhysicsScene;

TEST_F(BoxCollider2DTest, BodyAndBoxAddedAtRunTimeInEitherOrderFallAndLand) {
  Ground();
  for (bool bodyFirst : {true, false}) {
    SCOPED_TRACE(bodyFirst ? "body first" : "box first");
    Object& top = world.CreateObject("treeTop");
    top.SetPosition({0, 3, 0});
    auto& log = *top.AddComponent<test::ContactLog>();
    if (bodyFirst) top.AddComponent<Rigidbody2D>();
    top.AddComponent<BoxCollider2D>();
    if (!bodyFirst) top.AddComponent<Rigidbody2D>();
    EXPECT_EQ(physics.BodyCount(), 2);  // the ground and the falling body; no stray static one
    Run(100);
    // The ground's top is at 0.5 and the fitted box is one unit high, so its centre rests at 1.
    EXPECT_NEAR(top.Position().y, 1, 0.02);
    EXPECT_EQ(log.others, (std::vector<std::string>{"Collider"}));
    // The ground serves both passes, so the first object and its body must be gone before the
    // second pass counts two bodies.
    world.Destroy(top);
    world.Step(kStep);
  }
}

// A gravity-free probe whose contact shows whether a point lies inside the colliders around it.
struct BoxCollider2DPlacement : test::PhysicsScene {
  // Puts a body at the point, steps once so that contacts can begin, and reads its log. The probe
  // reaches 0.05 beyond the point on each side, so an outside point must lie farther than that
  // from the box's edge.
  bool Touches(Vec2 point) {
    Object& probe = world.CreateObject("probe");
    probe.SetPosition({point.x, point.y, 0});
    Add<Rigidbody2D>(probe, {{"gravityScale", 0}});
    Add<BoxCollider2D>(probe, {{"size", {0.1, 0.1}}});
    auto& log = *probe.AddComponent<test::ContactLog>();
    world.Step(kStep);
    bool touched = !log.others.empty();
    world.Destroy(probe);
    world.Step(kStep);
    return touched;
  }
};

TEST_F(BoxCollider2DPlacement, BoxTakesTheObjectsScaleTurnAndMirroring) {
  struct Case {
    const char* name;
    Vec3 euler;
    Vec3 scale;
    Json box;
    Vec2 inside, outside;
  };
  // Facing back is a half turn about y, which takes the offset (2, 1) to (-2, 1), just as a scale
  // of -1 in x does. The turned 4 by 0.5 box stands upright, reaching y = 2 but only x = 0.25.
  const Case cases[] = {
      {"plain", {0, 0, 0}, {1, 1, 1}, {{"size", {2, 1}}}, {0.85f, 0.35f}, {1.25f, 0}},
      {"scaled", {0, 0, 0}, {2, 2, 1}, Json::object(), {0.8f, 0.8f}, {1.3f, 0}},
      {"offset", {0, 0, 0}, {1, 1, 1}, {{"offset", {2, 1}}}, {2.3f, 1.3f}, {0, 0}},
      {"facing back", {0, 180, 0}, {1, 1, 1}, {{"offset", {2, 1}}}, {-2.3f, 1.3f}, {2, 1}},
      {"mirrored", {0, 0, 0}, {-1, 1, 1}, {{"offset", {2, 1}}}, {-2, 1}, {2, 1}},
      {"turned", {0, 0, 90}, {1, 1, 1}, {{"size", {4, 0.5}}}, {0, 1.8f}, {1.8f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = world.CreateObject("box");
    o.SetRotation(Quat::Euler(c.euler.x, c.euler.y, c.euler.z));
    o.SetLocalScale(c.scale);
    Add<BoxCollider2D>(o, c.box);
    EXPECT_TRUE(Touches(c.inside));
    EXPECT_FALSE(Touches(c.outside));
    world.Destroy(o);
    world.Step(kStep);
  }
}

// A box given no size fits what its object draws; the object's world scale applies on top.
TEST_F(BoxCollider2DPlacement, ABoxGivenNoSizeFitsTheObjectsSprites) {
  struct Case {
    const char* name;
    Vec2 ownSprite;    // zero: none
    Vec2 childSprite;  // zero: none; the child stands at (1, 0) with scale 2
    Json box;
    Vec2 size, offset;
    Vec2 inside, outside;  // world points, with the object at the origin and scale (2, 1)
  };
  // In the second case the own sprite spans x -0.5 to 0.5 and the child, scaled by 2 at x = 1,
  // spans 0 to 2. Their union is 2.5 wide and centred at 0.75; the object's scale of 2 stretches
  // it to -1 to 4 in the world. A given offset replaces the fitted centre, as the third case
  // shows.
  const Case cases[] = {
      {"own sprite", {1.5f, 1}, {}, Json::object(), {1.5f, 1}, {}, {1.4f, 0.4f}, {1.65f, 0}},
      {"sprite and child", {1, 1}, {1, 1}, Json::object(), {2.5f, 2}, {0.75f, 0}, {3.9f, 0.9f}, {4.2f, 0}},
      {"child only, offset kept", {}, {1, 1}, {{"offset", {0, 1}}}, {2, 2}, {0, 1}, {0, 1.9f}, {2.3f, 1}},
      {"nothing drawn", {}, {}, Json::object(), {1, 1}, {}, {0.9f, 0.4f}, {1.2f, 0}},
      {"size given", {3, 3}, {}, {{"size", {0.5, 0.5}}}, {0.5f, 0.5f}, {}, {0.4f, 0.2f}, {0.6f, 0}},
  };
  auto draw = [](Object& o, Vec2 size) {
    Sprite sprite;
    sprite.size = size;
    o.AddComponent<SpriteRenderer>()->SetSprite(sprite);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = world.CreateObject("box");
    o.SetLocalScale({2, 1, 1});
    // The sprites must be in place before the box is added, because a box without a size is fitted
    // when it wakes.
    if (c.ownSprite != Vec2{}) draw(o, c.ownSprite);
    if (c.childSprite != Vec2{}) {
      Object& child = world.CreateObject("part", &o);
      child.SetLocalPosition({1, 0, 0});
      child.SetLocalScale({2, 2, 1});
      draw(child, c.childSprite);
    }
    auto& box = Add<BoxCollider2D>(o, c.box);
    EXPECT_NEAR(box.Size().x, c.size.x, 1e-5);
    EXPECT_NEAR(box.Size().y, c.size.y, 1e-5);
    EXPECT_NEAR(box.Offset().x, c.offset.x, 1e-5);
    EXPECT_NEAR(box.Offset().y, c.offset.y, 1e-5);
    EXPECT_TRUE(Touches(c.inside));
    EXPECT_FALSE(Touches(c.outside));
    world.Destroy(o);
    world.Step(kStep);
  }
}

TEST_F(BoxCollider2DPlacement, ABoxTurnedLaterKeepsItsPlaceOnTheObject) {
  struct Case {
    const char* name;
    Quat turn;
    Vec2 inside, outside;
  };
  // The box spans y 0.5 to 1.5 at first. A quarter turn carries its centre from (0, 1) to (-1, 0),
  // so (-1.3, 0) falls inside.
  const Case cases[] = {
      // Facing back is a mirror, not half a turn in the plane: the box stays above the feet.
      {"facing back", Quat::Euler(0, 180, 0), {0, 1.3f}, {0, -1.3f}},
      {"quarter turn", Quat::AxisAngle({0, 0, 1}, 90), {-1.3f, 0}, {0, 1.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object& o = world.CreateObject("door");
    Add<BoxCollider2D>(o, {{"offset", {0, 1}}});
    o.SetRotation(c.turn);
    EXPECT_TRUE(Touches(c.inside));
    EXPECT_FALSE(Touches(c.outside));
    world.Destroy(o);
    world.Step(kStep);
  }
}

TEST_F(BoxCollider2DTest, TriggerReportsContactButLetsBodiesThrough) {
  Object& gate = Box("gate", {0, 0, 0}, {{"isTrigger", true}, {"size", {10, 1}}});
  Rigidbody2D& rb = Body("stone", {0, 3, 0});
  Run(100);
  EXPECT_LT(rb.object().Position().y, -3);
  EXPECT_EQ(Log(rb).others, (std::vector<std::string>{"gate"}));
  EXPECT_EQ(Log(gate).others, (std::vector<std::string>{"stone"}));
}

TEST_F(BoxCollider2DTest, RemovingABoxLetsWhatRestedOnItFall) {
  for (bool groundGoes : {true, false}) {
    SCOPED_TRACE(groundGoes ? "ground deactivated" : "the body's own box disabled");
    Object& ground = Ground();
    Rigidbody2D& rb = Body("column", {0, 2, 0});
    Run(150);  // landed long ago: Box2D has put it to sleep
    EXPECT_NEAR(rb.object().Position().y, 1, 0.02);
    if (groundGoes)
      ground.SetActive(false);
    else
      rb.object().GetComponent<BoxCollider2D>()->SetEnabled(false);
    // Ten steps are 0.2 s, in which a free fall covers about 0.2 units, from 1 to about 0.8. A
    // body left asleep would stay at 1.
    Run(10);
    EXPECT_LT(rb.object().Position().y, 0.9f);
    world.Destroy(ground);
    world.Destroy(rb.object());
    world.Step(kStep);
    EXPECT_EQ(physics.BodyCount(), 0);
  }
}

TEST_F(BoxCollider2DTest, ABoxAddedToASleepingBodyMeetsWhatItOverlaps) {
  Ground();
  Box("pointCollider", {3, 2, 0}, {{"isTrigger", true}});
  Rigidbody2D& rb = Body("boy", {0, 2, 0});
  Run(150);  // asleep on the ground
  ASSERT_EQ(Log(rb).others, (std::vector<std::string>{"Collider"}));
  // The body rests at (0, 1), which centres the new box at (3, 2), right on the trigger. Box2D
  // does not update contacts between a sleeping body and a static one, so the body must be awake
  // for the next step to report this one.
  Add<BoxCollider2D>(rb.object(), {{"offset", {3, 1}}});  // clear of the ground
  world.Step(kStep);
  EXPECT_EQ(Log(rb).others, (std::vector<std::string>{"Collider", "pointCollider"}));
}

TEST_F(BoxCollider2DTest, BadFieldsFailAtTheirPointerAndKeepTheDefaults) {
  Object& o = world.CreateObject("o");
  // An inactive object keeps the box from waking, so its size is not fitted and can still be seen
  // as zero after the failed binds.
  o.SetActive(false);
  BoxCollider2D& box = *o.AddComponent<BoxCollider2D>();
  for (const Json& fields : {Json{{"size", {1, 0}}}, Json{{"size", {-1, 1}}}, Json{{"size", 2}}}) {
    SCOPED_TRACE(fields.dump());
    BindContext ctx(nullptr, "level.json");
    try {
      BindFields(fields, box, ctx);
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.pointer, "/size");
    }
  }
  EXPECT_EQ(box.Size(), (Vec2{})) << "not given, so fitted when it wakes";
  BindContext ctx(nullptr, "level.json");
  BindFields({{"size", {2, 0.5}}, {"offset", {0, 1}}, {"isTrigger", true}}, box, ctx);
  EXPECT_EQ(box.Size(), (Vec2{2, 0.5f}));
  EXPECT_EQ(box.Offset(), (Vec2{0, 1}));
  EXPECT_TRUE(box.IsTrigger());
  EXPECT_EQ(box.Name(), "o");
}

}  // namespace
}  // namespace eng
