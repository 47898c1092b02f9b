/*
 * Runs one cache through a chain of lookups and frame ends to show which requests share a surface
 * and when an idle one is dropped, then checks the error for an unreadable font.
 */
#include <gtest/gtest.h>

#include "engine/draw/TextCache.h"

namespace eng {
namespace {

TEST(TextCache, ReusesALineUntilItGoesUnusedForLong) {
  TextCache cache({});
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Surface* a = cache.Get("12", 40, white, false);
  ASSERT_NE(a, nullptr);
  EXPECT_GT(a->w, 0);
  EXPECT_GT(a->h, 30);
  EXPECT_EQ(a->format->format, SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(cache.Get("12", 40, {255, 255, 255, 10}, false), a);  // opacity is not part of the key
  EXPECT_NE(cache.Get("12", 40, {255, 0, 0, 255}, false), a);
  EXPECT_NE(cache.Get("12", 41, white, false), a);
  EXPECT_NE(cache.Get("12", 40, white, true), a);
  // Empty text adds no entry, so the count below is the first line plus its three variants.
  EXPECT_EQ(cache.Get("", 40, white, false), nullptr);
  EXPECT_EQ(cache.Size(), 4u);

  // Asking again in each frame keeps this one line young while the other three age together.
  for (uint64_t i = 0; i < TextCache::kKeepFrames; ++i) {
    cache.Get("12", 40, white, false);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.Size(), 4u);  // the others were used kKeepFrames frames ago
  cache.EndFrame();
  EXPECT_EQ(cache.Size(), 1u);
}

TEST(TextCache, MissingFontFileIsNamed) {
  TextCache::FontFiles files;
  files.bold = "/nonexistent/Bold.ttf";
  try {
    TextCache cache(files);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "cannot read font file /nonexistent/Bold.ttf");
  }
}

}  // namespace
}  // namespace eng
