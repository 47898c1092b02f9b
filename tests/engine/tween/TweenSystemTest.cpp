/*
 * Runs scale tweens and shakes on an object in a stepped world, and checks how they finish,
 * replace one another, get killed or lose their object. The fixture adds the tween system and a
 * fresh object before each test. Tests start tweens through free functions, move time on with Step
 * or Run, and judge by the object's transform and the returned handles.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace eng {
namespace {

struct TweenSystemTest : testing::Test {
  World world;
  Object* obj = nullptr;
  void SetUp() override {
    world.AddSystem<TweenSystem>();
    obj = &world.CreateObject("fish");
    obj->SetLocalPosition({1, 2, 0});
  }
  // The small margin absorbs the rounding error of summing dt, which could otherwise add a step.
  void Run(float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) world.Step(dt);
  }
};

TEST_F(TweenSystemTest, ScaleTweenEasesOutAndLandsOnTheTarget) {
  TweenHandle h = TweenScale(*obj, 2, 1);
  world.Step(0.5);
  // OutQuad is 3/4 of the way at half time: 1 + 0.75 * (2 - 1) = 1.75.
  EXPECT_FLOAT_EQ(obj->LocalScale().x, 1.75f);
  EXPECT_TRUE(h.IsActive());
  Run(0.55f);
  EXPECT_EQ(obj->LocalScale(), (Vec3{2, 2, 2}));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenSystemTest, NewScaleTweenReplacesTheOldOneFromWhereItIs) {
  TweenHandle grow = TweenScale(*obj, 2, 1);
  world.Step(0.5);
  TweenHandle shrink = TweenScale(*obj, 0, 1);
  EXPECT_FALSE(grow.IsActive());
  world.Step(0.5);
  // The new tween starts from 1.75 and has a quarter of the way left at half time.
  EXPECT_FLOAT_EQ(obj->LocalScale().x, 1.75f * 0.25f);
  Run(1.5f);  // past where the first tween would have ended, too
  EXPECT_EQ(obj->LocalScale(), (Vec3{0, 0, 0}));
  EXPECT_FALSE(shrink.IsActive());
}

TEST_F(TweenSystemTest, ShakeAndScaleRunSideBySideAndTheShakeComesHome) {
  ShakePosition(*obj, {1, 0.5f, 10, 90, false, true});
  TweenScale(*obj, 3, 0.5f);
  world.Step(0.1);
  EXPECT_NE(obj->LocalPosition(), (Vec3{1, 2, 0}));
  Run(1);
  EXPECT_EQ(obj->LocalPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(obj->LocalScale(), (Vec3{3, 3, 3}));
}

TEST_F(TweenSystemTest, ShakeOverAShakeKeepsTheFirstRestPosition) {
  ShakePosition(*obj, {1, 0.5f, 10, 90, false, false});
  world.Step(0.15);
  // The object is off its rest position here, so a shake that took the current position as its
  // start would end in the wrong place.
  ShakePosition(*obj, {0.5f, 0.2f, 10, 90, false, false});
  Run(0.5f);
  EXPECT_EQ(obj->LocalPosition(), (Vec3{1, 2, 0}));
}

TEST_F(TweenSystemTest, KillStopsWhereTheObjectIs) {
  TweenHandle h = TweenScale(*obj, 2, 1);
  world.Step(0.5);
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  Run(1);
  EXPECT_FLOAT_EQ(obj->LocalScale().x, 1.75f);
}

TEST_F(TweenSystemTest, TweensOfADestroyedObjectEndSilently) {
  TweenHandle scale = TweenScale(*obj, 2, 1);
  TweenHandle shake = ShakePosition(*obj, {1, 0.5f, 10, 90, false, true});
  world.Step(0.1);
  world.Destroy(*obj);
  world.Step(0.1);
  Run(1);
  EXPECT_FALSE(scale.IsActive());
  EXPECT_FALSE(shake.IsActive());
  // A handle may outlive its tween and object, so a late Kill has to do nothing.
  scale.Kill();
}

}  // namespace
}  // namespace eng
