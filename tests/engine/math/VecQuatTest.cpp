#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace eng {
namespace {

TEST(MoveTowards, NeverOvershootsAndLandsExactly) {
  struct Case {
    Vec3 from, to;
    float step;
  };
  for (Case c : {Case{{0, 0, 0}, {1, 0, 0}, 0.3f}, Case{{5, 5, 0}, {-2, 3, 1}, 0.7f}, Case{{0, 0, 0}, {0, 0, 0}, 1}}) {
    Vec3 p = c.from;
    float before = Distance(p, c.to);
    for (int i = 0; i < 100 && !SamePoint(p, c.to); ++i) {
      p = MoveTowards(p, c.to, c.step);
      float now = Distance(p, c.to);
      EXPECT_LE(now, before);
      before = now;
    }
    EXPECT_EQ(p, c.to);  // the last step lands on the target itself
  }
}

TEST(Quat, ReplacingYAndNormalisingTurnsAboutTheVerticalAxis) {
  // The turn-back trick: assign (x, degree, z, w) and normalise.
  Quat authored{};
  Quat back = Quat{authored.x, 180, authored.z, authored.w}.Normalized();
  Vec3 right = back.Rotate({1, 0, 0});
  EXPECT_NEAR(right.x, -1, 1e-3);  // mirrored left to right (a turn of about 179.4 degrees)
  EXPECT_GT(right.x, -1.0f);
  Quat restored = Quat{back.x, 0, back.z, back.w}.Normalized();
  EXPECT_NEAR(restored.Rotate({1, 0, 0}).x, 1, 1e-6);
}

TEST(Quat, ZRotationsAccumulate) {
  Quat q = Quat::AxisAngle({0, 0, 1}, 30) * Quat::AxisAngle({0, 0, 1}, 30);
  EXPECT_NEAR(q.ZDegrees(), 60, 1e-4);
}

}  // namespace
}  // namespace eng
