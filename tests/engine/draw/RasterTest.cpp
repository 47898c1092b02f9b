#include "engine/draw/Raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// A small RGBA32 target cleared to white.
struct Target {
  SDL_Surface* surface;
  Raster raster;

  Target(int w, int h) : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
    raster.SetTarget(surface);
    raster.Clear(kWhite);
  }
  ~Target() { SDL_FreeSurface(surface); }

  SDL_Color At(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color ca, SDL_Color cb, SDL_Color cc, SDL_Color cd) {
    Mesh m;
    m.AddVertex(a, ca), m.AddVertex(b, cb), m.AddVertex(c, cc), m.AddVertex(d, cd);
    m.AddTriangle(0, 1, 2);
    m.AddTriangle(0, 2, 3);
    raster.Draw(m, {});
  }
  void Quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color color) { Quad(a, b, c, d, color, color, color, color); }
};

std::string Str(SDL_Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

bool Near(SDL_Color a, SDL_Color b, int tolerance = 1) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

TEST(Raster, TrianglesSharingAnEdgeCoverEachPixelCentreOnce) {
  // Half-transparent black over white: a pixel drawn twice would come out darker, a seam white.
  // Corners off the pixel grid, so the shared diagonal crosses pixel centres at odd fractions.
  Target t(16, 16);
  t.Quad({2.3f, 1.7f}, {13.6f, 2.2f}, {12.9f, 14.4f}, {1.8f, 13.1f}, {0, 0, 0, 128});
  const SDL_Color half{127, 127, 127, 255};
  EXPECT_TRUE(Near(t.At(7, 7), half)) << Str(t.At(7, 7));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const SDL_Color c = t.At(x, y);
      EXPECT_TRUE(Near(c, half) || Near(c, kWhite, 0)) << x << "," << y << ": " << Str(c);
    }
}

TEST(Raster, APixelIsCoveredWhenItsCentreIsInside) {
  Target t(8, 8);
  // x from 1.5 to 4.5 holds the centres of pixels 1, 2 and 3 (a centre on the right edge is out);
  // y from 2.6 to 3.6 holds only row 3's.
  t.Quad({1.5f, 2.6f}, {4.5f, 2.6f}, {4.5f, 3.6f}, {1.5f, 3.6f}, {255, 0, 0, 255});
  std::string rows;
  for (int y = 2; y <= 4; ++y) {
    for (int x = 0; x < 6; ++x) rows += t.At(x, y).g == 0 ? '#' : '.';
    rows += '\n';
  }
  EXPECT_EQ(rows, "......\n.###..\n......\n");
}

TEST(Raster, ATranslucentSpanGivesEveryByteOfTheRoundedDivision) {
  // Spans of 1 to 17 pixels from each start within four pixels, so that every split between whole
  // steps and the remainder is met, over random pixels: each byte must be the division rounded as
  // (src * a + dst * (255 - a) + 127) / 255 for colour and a + (dst * (255 - a) + 127) / 255 for
  // alpha, and the pixels either side must be left alone.
  std::mt19937 rng(11);
  auto byte = [&] { return static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng)); };
  const int alphas[] = {0, 1, 2, 64, 127, 128, 200, 253, 254, 255, -1, -1, -1, -1};  // -1: random
  constexpr int kWidth = 24;
  for (int alpha : alphas)
    for (int length = 1; length <= 17; ++length)
      for (int start = 0; start < 4; ++start) {
        Target t(kWidth, 1);
        auto* px = static_cast<uint8_t*>(t.surface->pixels);
        for (int i = 0; i < 4 * kWidth; ++i) px[i] = byte();
        const std::vector<uint8_t> before(px, px + 4 * kWidth);
        const SDL_Color c{byte(), byte(), byte(), alpha < 0 ? byte() : static_cast<uint8_t>(alpha)};
        const auto x0 = static_cast<float>(start), x1 = static_cast<float>(start + length);
        t.Quad({x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}, c);
        const int a = c.a, keep = 255 - a;
        const int src[3] = {c.r, c.g, c.b};
        for (int x = 0; x < kWidth; ++x)
          for (int k = 0; k < 4; ++k) {
            const int dst = before[4 * x + k];
            int expected = dst;
            if (x >= start && x < start + length)
              expected = k < 3 ? (src[k] * a + dst * keep + 127) / 255 : a + (dst * keep + 127) / 255;
            ASSERT_EQ(px[4 * x + k], expected) << "colour " << Str(c) << ", span " << start << "+" << length
                                               << ", pixel " << x << ", byte " << k;
          }
      }
}

TEST(Raster, VertexColoursBlendAcrossTheTriangle) {
  Target t(101, 4);
  t.Quad({0, 0}, {101, 0}, {101, 4}, {0, 4}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 255}, {255, 0, 0, 255});
  EXPECT_TRUE(Near(t.At(0, 1), {254, 0, 1, 255}, 2)) << Str(t.At(0, 1));
  EXPECT_TRUE(Near(t.At(50, 1), {128, 0, 127, 255}, 2)) << Str(t.At(50, 1));
  EXPECT_TRUE(Near(t.At(100, 2), {1, 0, 254, 255}, 2)) << Str(t.At(100, 2));
}

TEST(Raster, ShapesPartlyOrWhollyOffTheTargetAndBrokenPointsAreSafe) {
  Target t(8, 8);
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  t.Quad({-1e9f, -1e9f}, {1e9f, -1e9f}, {1e9f, 4}, {-1e9f, 4}, {0, 0, 0, 255});  // the top half
  t.Quad({nan, 0}, {8, 0}, {8, 8}, {0, inf}, {255, 0, 0, 255});
  t.Quad({20, 20}, {30, 20}, {30, 30}, {20, 30}, {255, 0, 0, 255});
  for (int x : {0, 7}) {
    EXPECT_TRUE(Near(t.At(x, 3), {0, 0, 0, 255}, 0)) << Str(t.At(x, 3));
    EXPECT_TRUE(Near(t.At(x, 4), kWhite, 0)) << Str(t.At(x, 4));
  }

  // Extents near the float range overflow the edge arithmetic to infinities and NaN: rows may be
  // dropped, but nothing is written outside the target or in another colour.
  Target far(4, 4);
  far.Quad({-3e38f, 0.5f}, {3e38f, 0.5f}, {3e38f, 3e38f}, {-3e38f, 3e38f}, {255, 0, 0, 255});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const SDL_Color c = far.At(x, y);
      EXPECT_TRUE(Near(c, kWhite, 0) || Near(c, {255, 0, 0, 255}, 0)) << x << "," << y << ": " << Str(c);
    }
}

struct Image {
  SDL_Surface* surface;
  Image(int w, int h, const std::vector<SDL_Color>& texels)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        const SDL_Color c = texels[static_cast<size_t>(y * w + x)];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
      }
  }
  ~Image() { SDL_FreeSurface(surface); }
};

TEST(Raster, ImagesAreCopiedTintedAndClippedAtTheirOwnSize) {
  Target t(4, 4);
  const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, clear{0, 0, 0, 0};
  Image image(2, 2, {red, green, blue, clear});
  // Off the pixel grid, it snaps to whole pixels: its left column lands at x = -1, outside.
  t.raster.DrawImage(*image.surface, {Vec2{-0.6f, 0.4f}, {1.4f, 0.4f}, {1.4f, 2.4f}, {-0.6f, 2.4f}}, kWhite);
  EXPECT_TRUE(Near(t.At(0, 0), green, 0)) << Str(t.At(0, 0));
  EXPECT_TRUE(Near(t.At(0, 1), kWhite, 0)) << Str(t.At(0, 1));  // the clear texel
  EXPECT_TRUE(Near(t.At(1, 0), kWhite, 0)) << Str(t.At(1, 0));

  // A half-transparent, green-only tint: red turns black, green stays green, both at half strength.
  t.raster.DrawImage(*image.surface, {Vec2{2, 2}, {4, 2}, {4, 4}, {2, 4}}, {0, 255, 0, 128});
  EXPECT_TRUE(Near(t.At(2, 2), {127, 127, 127, 255})) << Str(t.At(2, 2));
  EXPECT_TRUE(Near(t.At(3, 2), {127, 255, 127, 255})) << Str(t.At(3, 2));
  EXPECT_TRUE(Near(t.At(3, 3), kWhite, 0)) << Str(t.At(3, 3));
}

TEST(Raster, ScaledImagesAreSampledBetweenTexels) {
  Target t(8, 2);
  const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  Image image(2, 1, {red, blue});
  t.raster.DrawImage(*image.surface, {Vec2{0, 0}, {8, 0}, {8, 2}, {0, 2}}, {255, 255, 255, 255});
  EXPECT_TRUE(Near(t.At(0, 0), red, 0)) << Str(t.At(0, 0));   // before the first texel centre
  EXPECT_TRUE(Near(t.At(7, 1), blue, 0)) << Str(t.At(7, 1));  // after the last
  const SDL_Color mid = t.At(3, 0), midRight = t.At(4, 0);
  EXPECT_GT(mid.r, mid.b) << Str(mid);
  EXPECT_GT(midRight.b, midRight.r) << Str(midRight);
  EXPECT_GT(mid.b, 0) << Str(mid);
}

}  // namespace
}  // namespace eng
