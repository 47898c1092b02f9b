#include "game/effects/BulletFall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/game/PlayWorld.h"

namespace scene_effects_test {

using game_test::AddTweenAndPhysics;
using game_test::OwnFolder;
using game_test::PlayWorld;

namespace {

using eng::Json;

constexpr double kFrame = 1.0 / 50;  // one physics step a frame

Json Bullet(const char* name, float x, float y) {
  return {{"name", name},
          {"position", {x, y, 3}},
          {"components",
           {{{"type", "Rigidbody2D"}, {"gravityScale", 0}},
            {{"type", "BoxCollider2D"}, {"size", {0.5, 0.5}}},
            {{"type", "BulletFall"}}}}};
}

Json Block(const char* name, float x) {
  return {{"name", name}, {"position", {x, 0, 0}}, {"components", {{{"type", "BoxCollider2D"}, {"size", {4, 1}}}}}};
}

TEST(BulletFall, HoldsStillForItsRandomWaitThenFalls) {
  for (uint32_t seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    // The wait is the first draw from the world's seeded source.
    const double wait = static_cast<int>(eng::Random(seed).Range(0.0f, 10.0f) * 1000) / 1000.0;
    PlayWorld w(OwnFolder(AddTweenAndPhysics, {seed}));
    eng::Object& bullet = w.BuildNode(Bullet("Bullet", 2, 8));
    auto& body = *bullet.GetComponent<eng::Rigidbody2D>();
    w.Frames(1, kFrame);  // starts: the wait counts from here
    const double start = w.world.Time();
    while (w.world.Time() < start + wait - 0.05) w.world.Step(kFrame);
    EXPECT_EQ(bullet.Position(), (eng::Vec3{2, 8, 3}));
    EXPECT_EQ(body.GravityScale(), 0);
    w.Frames(5, kFrame);
    EXPECT_EQ(body.GravityScale(), 1);
    EXPECT_LT(bullet.Position().y, 8);
  }
}

TEST(BulletFall, TheGroundSendsItBackToItsStartToFallAtOnceAndOtherContactsDoNot) {
  PlayWorld w(OwnFolder(AddTweenAndPhysics, {3}));
  w.BuildNode(Block("Collider", 0));
  w.BuildNode(Block("Rock", 10));
  eng::Object& overGround = w.BuildNode(Bullet("A", 0, 3));
  eng::Object& overRock = w.BuildNode(Bullet("B", 10, 3));

  std::vector<int> resets;  // frames where A jumped back up
  float lastA = overGround.Position().y;
  float lastB = overRock.Position().y;
  int jumpsB = 0;
  for (int frame = 1; frame <= 25 * 50; ++frame) {
    w.world.Step(kFrame);
    const eng::Vec3 a = overGround.Position();
    if (a.y > lastA + 1) {
      resets.push_back(frame);
      // Back at its start at depth 0, at most one step of fall below it.
      EXPECT_EQ(a.x, 0);
      EXPECT_GT(a.y, 2.95f);
      EXPECT_LE(a.y, 3);
      EXPECT_EQ(a.z, 0);
    }
    lastA = a.y;
    if (overRock.Position().y > lastB + 1) ++jumpsB;
    lastB = overRock.Position().y;
  }
  ASSERT_GE(resets.size(), 2u) << "it keeps landing and coming back";
  // No second random wait: from the start, a fall of about 2.25 m takes about 0.68 s.
  for (size_t i = 1; i < resets.size(); ++i) EXPECT_LE(resets[i] - resets[i - 1], 50) << "reset " << i;
  EXPECT_EQ(jumpsB, 0) << "the rock never sends B back";
  EXPECT_NEAR(overRock.Position().y, 0.75f, 0.05f) << "B lies on the rock";
}

}  // namespace
}  // namespace scene_effects_test
