#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/draw/BoneWorldTransforms.h"
#include "engine/draw/Fill.h"
#include "engine/draw/RadialClip.h"
#include "engine/draw/ShapePath.h"
#include "engine/draw/Stroke.h"

namespace eng {
namespace {

constexpr SDL_Color kInk{255, 255, 255, 255};

double CoveredArea(const Mesh& m) {
  double sum = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec2 a = m.points[m.indices[i]], b = m.points[m.indices[i + 1]], c = m.points[m.indices[i + 2]];
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return sum;
}

TEST(Fill, EarClippingCoversConcavePolygonsOfEitherWinding) {
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    double area;
  };
  const Case cases[] = {
      {"triangle", {{0, 0}, {4, 0}, {0, 3}}, 6},
      {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, 5},
      {"L shape clockwise", {{0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}, {0, 0}}, 5},
      {"arrow head", {{-1, -1}, {1, 0}, {-1, 1}, {0, 0}}, 1},
      {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 11},
      {"collinear corner", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
      {"convex hexagon", {{2, 0}, {1, 1.7320508f}, {-1, 1.7320508f}, {-2, 0}, {-1, -1.7320508f}, {1, -1.7320508f}}, 6 * 1.7320508},
      // Self-intersecting, every turn the same way: not convex, so not fanned as if it were.
      {"pentagram", {{0, 1}, {0.5878f, -0.809f}, {-0.9511f, 0.309f}, {0.9511f, 0.309f}, {-0.5878f, -0.809f}}, -1},
  };
  for (const Case& c : cases) {
    Mesh m;
    FillPolygon(m, c.path, kInk);
    EXPECT_EQ(m.indices.size(), 3 * (c.path.size() - 2)) << c.name;
    if (c.area >= 0) {
      EXPECT_NEAR(CoveredArea(m), c.area, 1e-4) << c.name;
    }
  }
}

TEST(Fill, TooFewPointsDrawNothing) {
  Mesh m;
  std::vector<Vec2> two{{0, 0}, {1, 1}};
  FillPolygon(m, two, kInk);
  FillConvex(m, two, kInk);
  EXPECT_TRUE(m.indices.empty());
}

TEST(ShapePath, CurvedShapesApproachTheirTrueArea) {
  // Flattened curves lie inside the true ones and lose well under 1% of the area.
  std::vector<Vec2> path;
  Mesh m;
  ShapePath(Shape::Ellipse, {4, 2}, 0, {}, path);
  FillConvex(m, path, kInk);
  EXPECT_NEAR(CoveredArea(m), M_PI * 2 * 1, 0.02);
  m.Clear();
  ShapePath(Shape::RoundRect, {4, 2}, 0.5f, {}, path);
  FillConvex(m, path, kInk);
  EXPECT_NEAR(CoveredArea(m), 8 - (4 - M_PI) * 0.25, 0.02);
  // A corner larger than the short side allows becomes a half circle at each end.
  m.Clear();
  ShapePath(Shape::RoundRect, {4, 2}, 5, {}, path);
  FillConvex(m, path, kInk);
  EXPECT_NEAR(CoveredArea(m), 2 * 2 + M_PI, 0.03);
}

TEST(Stroke, ClosedOutlineIsABandOfItsWidthWithMitredCorners) {
  Mesh m;
  std::vector<StrokePoint> square;
  for (Vec2 p : std::vector<Vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, 1}}) square.push_back({p, 0.1f, kInk});
  Stroke(m, square, true);
  // Outer square of side 2.2 less the inner one of side 1.8; the repeated point adds nothing.
  EXPECT_NEAR(CoveredArea(m), 2.2 * 2.2 - 1.8 * 1.8, 1e-4);
}

TEST(Stroke, OpenPathEndsSquareAndSkipsRepeatedPoints) {
  Mesh m;
  Stroke(m, {{{0, 0}, 0.5f, kInk}, {{0, 0}, 0.5f, kInk}, {{4, 0}, 0.5f, kInk}}, false);
  EXPECT_NEAR(CoveredArea(m), 4.0, 1e-4);
  m.Clear();
  Stroke(m, {{{1, 1}, 0.5f, kInk}, {{1, 1}, 0.5f, kInk}}, false);
  EXPECT_TRUE(m.indices.empty());
}

TEST(RadialClip, KeepsTheShareOfASquareClockwiseFromTheTop) {
  // The square is symmetric under eighth turns, so each share of it is exact.
  for (float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f, 1.0f}) {
    Mesh m;
    std::vector<Vec2> path;
    ShapePath(Shape::Rect, {2, 2}, 0, {}, path);
    FillConvex(m, path, kInk);
    RadialClip(m, 0, amount);
    EXPECT_NEAR(CoveredArea(m), 4 * amount, 1e-4) << amount;
  }
}

TEST(RadialClip, FirstEighthLiesBetweenTopAndTopRightCorner) {
  Mesh m;
  std::vector<Vec2> path;
  ShapePath(Shape::Rect, {2, 2}, 0, {}, path);
  FillConvex(m, path, kInk);
  RadialClip(m, 0, 0.125f);
  for (int i : m.indices) {
    Vec2 p = m.points[i];
    EXPECT_GE(p.x, -1e-5f);
    EXPECT_GE(p.y, p.x - 1e-5f);
  }
}

TEST(BoneWorldTransforms, ChildBonesComposeOnTheirParents) {
  std::vector<BoneData> bones{{"root", -1, {2, 0, 90, 1, 1}, 0}, {"arm", 0, {1, 0, 0, 2, 2}, 1}};
  SkeletonData rig("rig", bones, {}, {}, {}, 0);
  auto world = BoneWorldTransforms(rig, rig.SetupPose());
  ASSERT_EQ(world.size(), 2u);
  // The arm's origin is 1 unit along the turned root: (2, 1); its x axis points up, twice as long.
  Vec2 origin = world[1].Apply({0, 0}), tip = world[1].Apply({1, 0});
  EXPECT_NEAR(origin.x, 2, 1e-5);
  EXPECT_NEAR(origin.y, 1, 1e-5);
  EXPECT_NEAR(tip.x, 2, 1e-5);
  EXPECT_NEAR(tip.y, 3, 1e-5);
}

}  // namespace
}  // namespace eng
