/*
 * Writes generated pixel rows with WritePng and decodes them through libpng, so the writer is
 * checked against an independent reader. The sizes and pitches vary to cover single rows, uneven
 * splits and padding, and the error test tells a failed write from a bad argument by exception
 * type.
 */
#include "engine/backend/PngFile.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "tests/engine/content/TempDir.h"

namespace eng {
namespace {

// Decodes to tightly packed RGBA, so the result has no row padding whatever pitch was written. It
// throws on failure, as a gtest ASSERT cannot be used in a function that returns a value.
std::vector<uint8_t> ReadBack(const std::filesystem::path& file, int& width, int& height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error(image.message);
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) throw std::runtime_error(image.message);
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return pixels;
}

TEST(PngFile, RowsComeBackExactlyWhateverTheSizeAndPitch) {
  testing_support::TempDir dir;
  struct Case {
    int width, height, pitch;
  };
  // One row (fewer rows than compression bands), an odd height that splits unevenly, padded rows.
  for (Case c : {Case{1, 1, 4}, Case{5, 7, 20}, Case{3, 2, 16}, Case{64, 301, 256}}) {
    std::vector<uint8_t> rows(static_cast<size_t>(c.pitch) * c.height, 0xEE);  // padding is not pixels
    std::vector<uint8_t> expected;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width * 4; ++x) {
        // The product term makes the step along a row depend on the row, so swapped or shifted
        // rows show up. At x 1, y 1 the value is 7 + 13 + 1 = 21.
        const auto v = static_cast<uint8_t>((x * 7 + y * 13 + x * y) & 0xff);
        // Rows are placed by pitch here but packed in expected: the 3-pixel case has 12 pixel
        // bytes and 4 of padding per row.
        rows[static_cast<size_t>(y * c.pitch + x)] = v;
        expected.push_back(v);
      }
    const auto file = dir.path() / ("p" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png");
    WritePng(file, rows.data(), c.width, c.height, c.pitch);
    int w = 0, h = 0;
    EXPECT_EQ(ReadBack(file, w, h), expected) << c.width << "x" << c.height;
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
  }
}

TEST(PngFile, ErrorsNameTheFile) {
  const uint8_t pixel[4] = {1, 2, 3, 4};
  try {
    WritePng("/nonexistent-folder/a.png", pixel, 1, 1, 4);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot write /nonexistent-folder/a.png");
  }
  EXPECT_THROW(WritePng("/tmp/never.png", pixel, 0, 1, 4), std::invalid_argument);
}

}  // namespace
}  // namespace eng
