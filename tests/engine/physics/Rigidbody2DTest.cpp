/*
 * Steps a small physics world and compares Rigidbody2D's velocity, position and rotation with
 * values worked out from kStep, gravity of 9.81 and the mass. The usual path is to create a body
 * through the fixture, change it, call Run or world.Step, then read the result back from the
 * component and its object. Tests that create an object per case destroy it before the next one,
 * since the cases share one world. The last test binds JSON fields instead and never steps.
 */
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/content/ContentError.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace eng {
namespace {

using test::kStep;
using Rigidbody2DTest = test::PhysicsScene;

// Compares the axes separately, so the tolerance is per axis and not a distance. Callers loosen it
// to 1e-4 after twenty steps, where float rounding has added up.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(Rigidbody2DTest, GravityScaleZeroHoldsStillUntilRaised) {
  Rigidbody2D& rb = Body("door", {1, 5, 0}, {{"gravityScale", 0}});
  Run(200);  // long enough for Box2D to put the body to sleep
  EXPECT_EQ(rb.object().Position(), (Vec3{1, 5, 0}));
  EXPECT_EQ(rb.Velocity(), (Vec2{0, 0}));

  // Box2D does not integrate sleeping bodies, so raising the scale has to wake this one, or the
  // next step would leave its velocity at zero.
  rb.SetGravityScale(1);
  EXPECT_FLOAT_EQ(rb.GravityScale(), 1);
  world.Step(kStep);
  ExpectNear(rb.Velocity(), {0, -9.81f * kStep});
  // Velocity is updated first and the body then moves with the new value, so the first step falls
  // g * kStep * kStep, not half of that.
  EXPECT_NEAR(rb.object().Position().y, 5 - 9.81f * kStep * kStep, 1e-5);

  rb.SetGravityScale(3);
  world.Step(kStep);
  // One step at scale 1 and one at scale 3 add up to 4 * 9.81 * kStep.
  ExpectNear(rb.Velocity(), {0, -9.81f * kStep * 4});
}

TEST_F(Rigidbody2DTest, GravityChangesAndAppliedForcesAreTraced) {
  auto lines = std::make_shared<std::vector<Trace::Fields>>();
  world.trace().AddSink([lines](const Trace::Fields& f) {
    Trace::Fields own = f;
    for (const char* key : {"t", "f"}) own.erase(key);
    lines->push_back(own);
  });
  Rigidbody2D& rb = Body("stone", {0, 5, 0}, {{"gravityScale", 0}});
  rb.SetGravityScale(0.1f);
  rb.AddForce({150, -100.5f});
  rb.object().SetActive(false);
  rb.AddForce({1, 1});  // dropped: no body to push
  // The whole list is compared, so a line for the starting scale of 0 or for the dropped force
  // would fail too. The expected 0.1 is a double, while 0.1f widened is about 0.1000000015, so the
  // trace cannot merely widen the float.
  EXPECT_EQ(*lines, (std::vector<Trace::Fields>{
                        {{"ev", "gravity"}, {"object", "stone"}, {"scale", 0.1}},
                        {{"ev", "force"}, {"object", "stone"}, {"x", 150.0}, {"y", -100.5}},
                    }));
}

TEST_F(Rigidbody2DTest, PushesChangeVelocityByTheirModeOverTheMass) {
  struct Case {
    const char* name;
    bool impulse;
    Vec2 push;
    float mass;
    Json box;  // the mass is the field's whatever the box's area, or with no solid box at all
  };
  const Case cases[] = {
      {"force, unit mass", false, {10, 0}, 1, Json::object()},
      {"force, heavy big box", false, {0, 150}, 2, {{"size", {2, 2}}}},
      {"force, light tall box", false, {-100, 40}, 0.5f, {{"size", {0.5, 3}}}},
      {"force, trigger box only", false, {0, 30}, 3, {{"isTrigger", true}}},
      {"impulse", true, {3, -4}, 2, Json::object()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody2D& rb = Body(c.name, {0, 0, 0}, {{"gravityScale", 0}, {"mass", c.mass}}, c.box);
    EXPECT_FLOAT_EQ(rb.Mass(), c.mass);
    // An impulse changes velocity by push / mass, a force by push * kStep / mass: the impulse {3,
    // -4} on mass 2 gives {1.5, -2}, the force {0, 150} on mass 2 gives {0, 75 * kStep}.
    Vec2 change = c.push * ((c.impulse ? 1 : kStep) / c.mass);
    if (c.impulse)
      rb.AddImpulse(c.push);
    else
      rb.AddForce(c.push);
    ExpectNear(rb.Velocity(), c.impulse ? change : Vec2{});  // a force waits for the step
    world.Step(kStep);
    ExpectNear(rb.Velocity(), change);
    world.Step(kStep);
    ExpectNear(rb.Velocity(), change);  // spent after one step
    // The next case starts at the same origin, where a body left behind could collide with it.
    world.Destroy(rb.object());
    world.Step(kStep);
  }
}

TEST_F(Rigidbody2DTest, ObjectFollowsTheBodyAndAMoveByCodeTeleportsIt) {
  Rigidbody2D& rb = Body("bullet", {2, 8, 3});
  Run(20);
  Vec3 p = rb.object().Position();
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_LT(p.y, 7.5f);
  EXPECT_EQ(p.z, 3);  // depth is the object's own
  Vec2 v = rb.Velocity();
  ExpectNear(v, {0, -9.81f * kStep * 20}, 1e-4f);

  // Put back at its start, as a projectile that hit the ground is; the fall keeps its speed.
  rb.object().SetPosition({2, 8, 0});
  world.Step(kStep);
  Vec2 after = v + Vec2{0, -9.81f * kStep};
  ExpectNear(rb.Velocity(), after, 1e-4f);
  // The step starts from the restored height of 8; had only the object moved, the body would pull
  // it back to where it had fallen.
  EXPECT_NEAR(rb.object().Position().y, 8 + after.y * kStep, 1e-4);
  EXPECT_EQ(rb.object().Position().z, 0);
}

TEST_F(Rigidbody2DTest, ATiltedBoxSettlesFlatOnlyWhenItMayRotate) {
  Ground();
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "fixed rotation" : "free rotation");
    Object& o = world.CreateObject("crate");
    o.SetPosition({0, 1.5f, 0});
    o.SetRotation(Quat::AxisAngle({0, 0, 1}, 30));
    Add<Rigidbody2D>(o, {{"fixedRotation", fixed}});
    Add<BoxCollider2D>(o);
    Run(150);
    float z = o.Rotation().ZDegrees();
    if (fixed) {
      EXPECT_NEAR(z, 30, 1e-3);
    } else {
      // The remainder is the signed distance to the nearest multiple of 90, so whichever face the
      // crate lands on passes: 89.6 gives -0.4.
      EXPECT_NEAR(std::remainder(z, 90.0f), 0, 1);  // resting on a face
    }
    // On the ground: on a face half a box up, or held on a corner.
    float rest = fixed ? 0.5f * (std::cos(30 * kDegToRad) + std::sin(30 * kDegToRad)) : 0.5f;
    // The ground's top is taken to be at 0.5. Held at 30 degrees, the unit box's centre is 0.5 *
    // (0.866 + 0.5) = 0.683 above it, so y is 1.183; flat, it is 1.0.
    EXPECT_NEAR(o.Position().y, 0.5f + rest, 0.02);
    world.Destroy(o);
    world.Step(kStep);
  }
}

TEST_F(Rigidbody2DTest, WhileAbsentVelocityIsKeptAndPushesAreDropped) {
  Rigidbody2D& rb = Body("fish", {0, 0, 0}, {{"gravityScale", 0}});
  rb.SetVelocity({1, 2});
  Run(5);
  rb.object().SetActive(false);
  EXPECT_EQ(physics.BodyCount(), 0);
  Vec3 hidden = rb.object().Position();
  rb.AddForce({500, 0});
  rb.AddImpulse({0, 500});
  Run(5);
  EXPECT_EQ(rb.object().Position(), hidden);
  ExpectNear(rb.Velocity(), {1, 2});

  rb.object().SetActive(true);
  world.Step(kStep);
  ExpectNear(rb.Velocity(), {1, 2});
  // Velocity 1 along x for a single step. The hidden steps add nothing, and the dropped pushes do
  // not arrive late.
  EXPECT_NEAR(rb.object().Position().x, hidden.x + kStep, 1e-5);

  // A disabled body leaves its box behind as a static one.
  rb.SetEnabled(false);
  EXPECT_EQ(physics.BodyCount(), 1);
  Run(5);
  EXPECT_NEAR(rb.object().Position().x, hidden.x + kStep, 1e-5);
  rb.SetEnabled(true);
  // Still one: the moving body replaces the static one instead of joining it.
  EXPECT_EQ(physics.BodyCount(), 1);
  world.Step(kStep);
  EXPECT_NEAR(rb.object().Position().x, hidden.x + 2 * kStep, 1e-5);
}

TEST_F(Rigidbody2DTest, KinematicAndStaticBodiesIgnoreGravity) {
  Rigidbody2D& kinematic = Body("lift", {0, 0, 0}, {{"bodyType", "kinematic"}});
  Rigidbody2D& fixed = Body("wall", {5, 0, 0}, {{"bodyType", "static"}});
  EXPECT_EQ(kinematic.Type(), BodyType::Kinematic);
  kinematic.SetVelocity({0, 1});
  fixed.AddForce({0, 100});
  Run(10);
  EXPECT_NEAR(kinematic.object().Position().y, 10 * kStep, 1e-5);
  EXPECT_EQ(fixed.object().Position(), (Vec3{5, 0, 0}));
}

TEST_F(Rigidbody2DTest, BadFieldsFailAtTheirPointerAndKeepTheDefaults) {
  struct Case {
    Json fields;
    const char* pointer;
  };
  const Case cases[] = {
      {{{"bodyType", "floating"}}, "/bodyType"},
      {{{"bodyType", 1}}, "/bodyType"},
      {{{"mass", 0}}, "/mass"},
      {{{"mass", "heavy"}}, "/mass"},
      {{{"linearDamping", -1}}, "/linearDamping"},
      {{{"gravity", 1}}, "/gravity"},
  };
  Object& o = world.CreateObject("o");
  // An inactive object gets no body in the physics world, so the test sees binding alone.
  o.SetActive(false);  // binding only
  Rigidbody2D& rb = *o.AddComponent<Rigidbody2D>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.dump());
    BindContext ctx(nullptr, "level.json");
    try {
      BindFields(c.fields, rb, ctx);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.pointer, c.pointer);
      EXPECT_EQ(e.file, "level.json");
    }
  }
  // One component went through the whole table, so a rejected value that was stored before its
  // check would show here.
  EXPECT_EQ(rb.Type(), BodyType::Dynamic);
  EXPECT_FLOAT_EQ(rb.Mass(), 1);
  EXPECT_FLOAT_EQ(rb.LinearDamping(), 0);

  BindContext ctx(nullptr, "level.json");
  BindFields({{"bodyType", "kinematic"}, {"gravityScale", 0}, {"mass", 3}, {"fixedRotation", false}}, rb,
             ctx);
  EXPECT_EQ(rb.Type(), BodyType::Kinematic);
  EXPECT_FLOAT_EQ(rb.GravityScale(), 0);
  EXPECT_FLOAT_EQ(rb.Mass(), 3);
  EXPECT_FALSE(rb.FixedRotation());
}

}  // namespace
}  // namespace eng
