/*
 * Checks the world directions of a rotated child under a rotated and unevenly scaled parent. Each
 * case builds its own world, sets both turns about z and compares Up and Right within 1e-5.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace eng {
namespace {

TEST(ObjectDirections, UpAndRightAreUnitVectorsOfTheWorldRotation) {
  struct Case {
    float parentZ, childZ;
    Vec3 up, right;
  };
  const float h = 0.70710678f;
  // The turns add up: 90 + 45 gives 135 degrees, so right is (cos 135, sin 135) = (-h, h) and up
  // is (-sin 135, cos 135) = (-h, -h).
  const Case cases[] = {
      {0, 0, {0, 1, 0}, {1, 0, 0}},
      {0, 90, {-1, 0, 0}, {0, 1, 0}},
      {90, 45, {-h, -h, 0}, {-h, h, 0}},  // turns compose through the parent
      {-30, 30, {0, 1, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parentZ << " + " << c.childZ);
    World w;
    Object& parent = w.CreateObject("parent");
    parent.SetLocalRotation(Quat::Euler(0, 0, c.parentZ));
    parent.SetLocalScale({3, 0.5f, 1});  // scale changes neither length nor direction
    Object& child = w.CreateObject("child", &parent);
    child.SetLocalRotation(Quat::Euler(0, 0, c.childZ));
    for (auto [got, want] : {std::pair{child.Up(), c.up}, std::pair{child.Right(), c.right}}) {
      EXPECT_NEAR(got.x, want.x, 1e-5);
      EXPECT_NEAR(got.y, want.y, 1e-5);
      EXPECT_NEAR(got.z, want.z, 1e-5);
    }
  }
}

}  // namespace
}  // namespace eng
