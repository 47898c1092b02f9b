/*
 * Plays seeded position shakes directly, without a world or an object, and checks the values they
 * give. Each test builds a shake from a start point, its parameters and a Random with a fixed
 * seed, so a run repeats exactly, and then steps it with Advance. Play gathers the values up to
 * the end and Offset turns them into distances from the shared start, so limits can be checked
 * without knowing which directions were drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/tween/PositionShake.h"

namespace eng {
namespace {

constexpr Vec3 kStart{3, -2, 5};

float Offset(Vec3 p) { return Distance(p, kStart); }

// Plays the shake to its end in steps of dt and returns every value it took.
std::vector<Vec3> Play(PositionShake& shake, float dt) {
  // There is no step limit, so a shake that never reports Done would hang here.
  std::vector<Vec3> values;
  while (!shake.Done()) values.push_back(shake.Advance(dt));
  return values;
}

TEST(PositionShake, StaysWithinStrengthInThePictureAndEndsOnTheStart) {
  // The numbers are duration, strength, changes a second and randomness in degrees, then the flags
  // for snapping and fade-out. In the fourth row 0.1 s at 10 changes a second makes a single
  // change; the last row makes none.
  const ShakeParams cases[] = {
      {10, 0.1f, 10, 90, false, true}, {10, 0.01f, 10, 90, false, true}, {1, 2, 20, 180, false, false},
      {0.1f, 1, 10, 90, false, true},  // fewer than two changes still goes out and back
      {0.5f, 1, 0, 45, false, false},
  };
  for (const ShakeParams& c : cases) {
    SCOPED_TRACE("strength " + std::to_string(c.strength) + " duration " + std::to_string(c.duration));
    Random random(7);
    PositionShake shake(kStart, c, random);
    std::vector<Vec3> values = Play(shake, 1 / 60.0f);
    float largest = 0;
    for (Vec3 p : values) {
      largest = std::max(largest, Offset(p));
      EXPECT_FLOAT_EQ(p.z, kStart.z);
    }
    EXPECT_LE(largest, c.strength * 1.0001f);
    // A shake that never left the start would pass all the other checks.
    EXPECT_GT(largest, 0);
    EXPECT_EQ(values.back(), kStart);
    EXPECT_EQ(shake.Value(), kStart);
  }
}

TEST(PositionShake, FadeOutShrinksTheDisplacementToNothing) {
  const ShakeParams fading{10, 1, 10, 90, false, true};
  const ShakeParams steady{10, 1, 10, 90, false, false};
  // Largest displacement in the first and the last fifth of the shake.
  auto envelope = [](const ShakeParams& p) {
    Random random(3);
    PositionShake shake(kStart, p, random);
    std::vector<Vec3> values = Play(shake, 1 / 1000.0f);
    // 10 s in steps of 1/1000 s gives about 10000 values, so a fifth covers about 2 s.
    const size_t fifth = values.size() / 5;
    float first = 0, last = 0;
    for (size_t i = 0; i < fifth; ++i) first = std::max(first, Offset(values[i]));
    for (size_t i = values.size() - fifth; i < values.size(); ++i) last = std::max(last, Offset(values[i]));
    return std::pair{first, last};
  };
  auto [fadingFirst, fadingLast] = envelope(fading);
  auto [steadyFirst, steadyLast] = envelope(steady);
  EXPECT_GT(fadingFirst, 0.9f);
  // Strength is 1, so a fade linear in time would still allow 0.2 at the start of the last fifth;
  // this bound is tighter.
  EXPECT_LT(fadingLast, 0.11f);
  EXPECT_GT(steadyFirst, 0.9f);
  EXPECT_GT(steadyLast, 0.9f);
}

TEST(PositionShake, TurnsVibratoTimesASecondRoughlyBackAcrossTheStart) {
  const float randomness = 30;
  Random random(11);
  PositionShake shake(kStart, {1, 0.5f, 10, randomness, false, false}, random);
  // Without fade-out the ten legs last 0.1 s each and end on the chosen offsets.
  Vec3 previous{};
  // Only nine of the ten legs are checked: the last one returns to the start, where the offset has
  // no length and no direction.
  for (int leg = 0; leg < 9; ++leg) {
    const Vec3 offset = shake.Advance(0.1f) - kStart;
    EXPECT_NEAR(offset.Length(), 0.5f, 1e-3) << "leg " << leg;
    if (leg > 0) {
      // The angle comes from the dot product in x and y. Rounding can push the cosine of nearly
      // opposite offsets just past -1, where acos gives NaN, hence the clamp.
      const float cosine =
          (offset.x * previous.x + offset.y * previous.y) / (offset.Length() * previous.Length());
      const float turn = std::acos(std::clamp(cosine, -1.0f, 1.0f)) / kDegToRad;
      // With a randomness of 30 the turn is at least 150 degrees, less half a degree for rounding.
      EXPECT_GE(turn, 180 - randomness - 0.5f) << "leg " << leg;
    }
    previous = offset;
  }
}

TEST(PositionShake, SnappingKeepsWholeCoordinatesUntilTheExactStartIsRestored) {
  const Vec3 start{0.3f, 1.7f, 0};
  Random random(5);
  PositionShake shake(start, {1, 3, 10, 90, true, true}, random);
  std::vector<Vec3> values = Play(shake, 1 / 60.0f);
  // The last value is left out because the start, 0.3 and 1.7, is not whole.
  for (size_t i = 0; i + 1 < values.size(); ++i) {
    EXPECT_EQ(values[i].x, std::round(values[i].x));
    EXPECT_EQ(values[i].y, std::round(values[i].y));
  }
  EXPECT_EQ(values.back(), start);
}

}  // namespace
}  // namespace eng
