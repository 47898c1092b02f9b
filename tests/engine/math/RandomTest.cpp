/*
 * Holds the random generator to exact results for known seeds and to statistics over thousands of
 * draws. Equal seeds must replay equal sequences, and the first results must follow from the raw
 * std::mt19937 outputs. The other tests check bounds, then compare means or counts with those of a
 * uniform distribution. Their seeds are fixed, so a tolerance is met or missed the same way on
 * each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "engine/math/Random.h"

namespace eng {
namespace {

// One draw of each kind, so a sequence covers every way of consuming the generator.
std::vector<float> MixedSequence(Random& random) {
  std::vector<float> out;
  for (int i = 0; i < 50; ++i) {
    out.push_back(random.Value());
    out.push_back(random.Range(-3.0f, 7.0f));
    out.push_back(static_cast<float>(random.Range(0, 1000)));
    const Vec3 p = random.InsideUnitSphere();
    out.insert(out.end(), {p.x, p.y, p.z});
  }
  return out;
}

TEST(RandomTest, SameSeedReplaysTheSameSequence) {
  Random a(42);
  Random b(42);
  const std::vector<float> first = MixedSequence(a);
  // Both generators exist before either is drawn from, so shared state would make the second
  // sequence differ.
  EXPECT_EQ(first, MixedSequence(b));

  a.Seed(42);
  EXPECT_EQ(first, MixedSequence(a)) << "Seed() restarts the sequence";

  Random other(43);
  EXPECT_NE(first, MixedSequence(other));
}

// The first outputs of std::mt19937 seeded with 1 are fixed by the standard: 1791095845,
// 4282876139, 3093770124, 4005303368. Pinning results to them keeps replays identical across
// machines and standard libraries.
TEST(RandomTest, ResultsFollowFromTheStandardGeneratorOutputs) {
  // Each expectation takes exactly one raw output, so the calls must stay in this order. The third
  // gives 3093770124 % 10 = 4, hence -5 + 4 = -1.
  Random random(1);
  EXPECT_EQ(random.Range(0, 10), 5);                                    // 1791095845 % 10
  EXPECT_FLOAT_EQ(random.Value(), float(4282876139.0 / 4294967295.0));  // raw / (2^32 - 1)
  EXPECT_EQ(random.Range(-5, 5), -1);                                   // -5 + 3093770124 % 10
  EXPECT_FLOAT_EQ(random.Range(1.0f, 3.0f), float(1.0 + 2.0 * (4005303368.0 / 4294967295.0)));
}

TEST(RandomTest, FloatRangesStayInsideTheirBounds) {
  struct Case {
    float min, max;
  };
  // Near -1e6 neighbouring floats lie 0.0625 apart, so rounding could carry a result past a bound.
  // Equal bounds leave 2.5 as the one allowed value.
  const Case cases[] = {{0, 1}, {-1, 1}, {-1e6f, -1e6f + 1}, {2.5f, 2.5f}, {-1e-30f, 1e30f}, {5, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
    Random random(7);
    const float lo = std::min(c.min, c.max);
    const float hi = std::max(c.min, c.max);
    double sum = 0;
    constexpr int kDraws = 5000;
    for (int i = 0; i < kDraws; ++i) {
      const float v = random.Range(c.min, c.max);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      sum += v;
    }
    EXPECT_NEAR(sum / kDraws, (double(lo) + hi) / 2, (double(hi) - lo) * 0.02) << "mean of a uniform draw";
  }
}

TEST(RandomTest, ValueIsUniformOnTheUnitInterval) {
  Random random(3);
  int buckets[10] = {};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // Value() may return exactly 1, which would index bucket 10, so it is counted in the last one.
    ++buckets[std::min(static_cast<int>(v * 10), 9)];
  }
  for (int count : buckets) EXPECT_NEAR(count, kDraws / 10.0, kDraws / 100.0);
}

TEST(RandomTest, IntegerRangesIncludeTheFirstBoundExcludeTheSecondAndAreEven) {
  struct Case {
    int first, second;
    int lowest, highest;
  };
  // Reversed bounds draw between them too, still with the first bound included.
  const Case cases[] = {{-1, 1, -1, 0}, {0, 6, 0, 5}, {-1, 0, -1, -1}, {10, 13, 10, 12},
                        {-5, -20, -19, -5}, {4, -2, -1, 4}, {4, 4, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Range(" << c.first << ", " << c.second << ")");
    Random random(11);
    std::map<int, int> counts;
    constexpr int kDraws = 12000;
    for (int i = 0; i < kDraws; ++i) ++counts[random.Range(c.first, c.second)];
    const int span = c.highest - c.lowest + 1;
    // Together with the lowest and highest keys checked below, a distinct count equal to the span
    // rules out gaps. Range(4, -2), for example, must yield all six values from -1 to 4.
    ASSERT_EQ(static_cast<int>(counts.size()), span) << "every value in range, none outside";
    EXPECT_EQ(counts.begin()->first, c.lowest);
    EXPECT_EQ(counts.rbegin()->first, c.highest);
    for (const auto& [value, count] : counts)
      EXPECT_NEAR(count, double(kDraws) / span, 0.1 * kDraws / span) << value;
  }
}

TEST(RandomTest, FullIntegerRangeReachesBothHalves) {
  Random random(9);
  int negative = 0;
  constexpr int kDraws = 4000;
  // These bounds lie 2^32 - 1 apart, more than an int holds, so a span computed in int would
  // overflow.
  for (int i = 0; i < kDraws; ++i) negative += random.Range(INT_MIN, INT_MAX) < 0;
  EXPECT_NEAR(negative, kDraws / 2.0, kDraws / 20.0);
  negative = 0;
  for (int i = 0; i < kDraws; ++i) negative += random.Range(INT_MAX, INT_MIN) < 0;
  EXPECT_NEAR(negative, kDraws / 2.0, kDraws / 20.0);
}

TEST(RandomTest, InsideUnitSphereIsUniformInTheBall) {
  Random random(13);
  Vec3 sum;
  double lengthSum = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    const Vec3 p = random.InsideUnitSphere();
    ASSERT_LE(p.Length(), 1.0f);
    sum += p;
    lengthSum += p.Length();
  }
  // A coordinate's standard deviation in the ball is about 0.45, so its mean over 20000 draws
  // strays by about 0.003, well within 0.02.
  EXPECT_NEAR(sum.x / kDraws, 0.0, 0.02);
  EXPECT_NEAR(sum.y / kDraws, 0.0, 0.02);
  EXPECT_NEAR(sum.z / kDraws, 0.0, 0.02);
  // A uniform ball has mean radius 3/4; points pushed to the surface or bunched at the centre miss it.
  EXPECT_NEAR(lengthSum / kDraws, 0.75, 0.01);
}

}  // namespace
}  // namespace eng
