#include "engine/physics/PhysicsSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/physics/PhysicsScene.h"

namespace eng {
namespace {

using test::kStep;
using PhysicsSystemTest = test::PhysicsScene;

TEST_F(PhysicsSystemTest, ContactBeginsOnceAfterTheStepWithTheOtherObject) {
  Object& ground = Ground();
  Rigidbody2D& rb = Body("bullet", {0, 3, 0});
  Vec3 seenAt{};
  int bodiesInHandler = 0;
  Log(rb).onContact = [&](Object& self, Object&) {
    seenAt = self.Position();
    // Handlers may add bodies: the simulation is no longer stepping.
    Object& smoke = world.CreateObject("smoke");
    smoke.AddComponent<Rigidbody2D>()->SetGravityScale(0);
    bodiesInHandler = physics.BodyCount();
  };
  int frames = 0;
  while (Log(rb).others.empty() && frames < 100) {
    world.Step(kStep);
    ++frames;
  }
  ASSERT_EQ(Log(rb).others, (std::vector<std::string>{"Collider"}));
  EXPECT_EQ(Log(ground).others, (std::vector<std::string>{"bullet"}));
  EXPECT_EQ(seenAt, rb.object().Position());  // the object had already followed its body
  EXPECT_EQ(bodiesInHandler, 3);
  EXPECT_GT(frames, 25);  // about 0.64 s of fall onto the ground

  Run(100);  // resting on the ground begins nothing new
  EXPECT_EQ(Log(rb).others.size(), 1u);
  EXPECT_EQ(Log(ground).others.size(), 1u);
}

TEST_F(PhysicsSystemTest, ADestroyedObjectsBodyIsGoneAndMeetsNothing) {
  for (bool bulletGoes : {true, false}) {
    SCOPED_TRACE(bulletGoes ? "bullet destroyed" : "ground destroyed");
    Object& ground = Ground();
    Rigidbody2D& rb = Body("bullet", {0, 3, 0});
    ASSERT_EQ(physics.BodyCount(), 2);
    Object& gone = bulletGoes ? rb.object() : ground;
    Object& kept = bulletGoes ? ground : rb.object();
    Ref<Object> goneRef(&gone);
    world.Destroy(gone);
    EXPECT_EQ(physics.BodyCount(), 2);  // until the end of the frame
    world.Step(kStep);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(physics.BodyCount(), 1);
    Run(100);
    EXPECT_TRUE(Log(kept).others.empty());
    if (!bulletGoes) {
      EXPECT_LT(kept.Position().y, -3);  // fell through where the ground was
    }
    world.Destroy(kept);
    world.Step(kStep);
  }
}

TEST_F(PhysicsSystemTest, PairIsSkippedWhenAnEarlierHandlerDestroyedItsObject) {
  Object& ground = Ground();
  Ref<Object> left(&Body("left", {-2, 3, 0}).object());
  Ref<Object> right(&Body("right", {2, 3, 0}).object());
  int fallerContacts = 0;
  for (const Ref<Object>& r : {left, right}) Log(*r).onContact = [&](Object&, Object&) { ++fallerContacts; };
  // They land in the same step; whichever pair comes first takes the other faller away.
  Log(ground).onContact = [&](Object&, Object& other) {
    world.Destroy(&other == left.get() ? *right : *left);
  };
  Run(100);
  EXPECT_EQ(Log(ground).others.size(), 1u);
  EXPECT_EQ(fallerContacts, 1);
  EXPECT_NE(static_cast<bool>(left), static_cast<bool>(right));
}

TEST(PhysicsSystem, ABodyInAWorldWithoutPhysicsIsAClearError) {
  World world;
  Object& door = world.CreateObject("door");
  try {
    door.AddComponent<Rigidbody2D>();
    ADD_FAILURE() << "accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "'door' needs a physics body but the world has no PhysicsSystem");
  }
}

}  // namespace
}  // namespace eng
