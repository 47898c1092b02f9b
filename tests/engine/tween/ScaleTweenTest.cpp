/*
 * Checks the easing curves at known points, then steps scale tweens by hand to see that each axis
 * follows its curve and stops exactly on the target.
 */
#include <gtest/gtest.h>

#include "engine/tween/ScaleTween.h"

namespace eng {
namespace {

TEST(Ease, CurvesMeetTheEndsAndOutQuadLeadsLinear) {
  // OutQuad is 1 - (1 - t)^2, so t = 0.25 gives 1 - 0.5625 = 0.4375.
  struct Case {
    Ease ease;
    float t, value;
  } cases[] = {{Ease::Linear, 0, 0},  {Ease::Linear, 0.25f, 0.25f},    {Ease::Linear, 1, 1},
               {Ease::OutQuad, 0, 0}, {Ease::OutQuad, 0.25f, 0.4375f}, {Ease::OutQuad, 0.5f, 0.75f},
               {Ease::OutQuad, 1, 1}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(EaseValue(c.ease, c.t), c.value) << "t=" << c.t;
}

TEST(ScaleTween, EasesEachAxisFromItsStartToTheUniformTarget) {
  ScaleTween tween({1, 2, 3}, 0, 1);  // OutQuad by default: 3/4 of the way at half time
  EXPECT_EQ(tween.Advance(0.5f), (Vec3{0.25f, 0.5f, 0.75f}));
  EXPECT_FALSE(tween.Done());
  ScaleTween linear({1, 1, 1}, 2, 1, Ease::Linear);
  EXPECT_EQ(linear.Advance(0.5f), (Vec3{1.5f, 1.5f, 1.5f}));
}

TEST(ScaleTween, EndsExactlyOnTheTargetWhateverTheSteps) {
  struct Case {
    // The second case overshoots, as two steps of 0.7 pass 1; the last has no length at all.
    float duration, dt;
  } cases[] = {{0.3f, 1 / 60.0f}, {1, 0.7f}, {1.1f, 1 / 30.0f}, {0, 0.016f}};
  for (const Case& c : cases) {
    ScaleTween tween({1, 1, 1}, 1.1f, c.duration);
    // Starting from Value covers a tween that is done before its first Advance.
    Vec3 v = tween.Value();
    for (int i = 0; i < 1000 && !tween.Done(); ++i) v = tween.Advance(c.dt);
    EXPECT_TRUE(tween.Done());
    EXPECT_EQ(v, (Vec3{1.1f, 1.1f, 1.1f})) << "duration " << c.duration;
  }
}

}  // namespace
}  // namespace eng
