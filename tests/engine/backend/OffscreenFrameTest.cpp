/*
 * Renders small scenes off screen and checks the resulting pixels, both in memory and after a trip
 * through a PNG file that libpng reads back on its own. The remaining tests cover the errors for
 * an unwritable path and for coordinates outside the frame, and that a second render keeps nothing
 * of the first.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>

#include "tests/engine/content/TempDir.h"
#include "tests/engine/draw/DrawScene.h"

namespace eng::test {
namespace {

TEST(OffscreenFrame, SavesThePngItHoldsAndHandsOutItsPixels) {
  DrawScene s;
  s.AddSprite({2, 1, 0}, Box({1, 1}), {1, 0.5f, 0, 1});
  s.Render();
  EXPECT_EQ(s.frame.Width(), 1080);
  EXPECT_EQ(s.frame.Height(), 1920);
  const std::vector<uint8_t> pixels = s.frame.Pixels();
  ASSERT_EQ(pixels.size(), 1080u * 1920 * 4);
  // Row 960, column 540, four bytes per pixel. The sprite's green of 0.5 is 127.5 of 255 and must
  // come out as 128.
  const size_t centre = (960u * 1080 + 540) * 4;
  EXPECT_EQ(std::vector<uint8_t>(pixels.begin() + centre, pixels.begin() + centre + 4),
            (std::vector<uint8_t>{255, 128, 0, 255}));

  testing_support::TempDir dir;
  auto file = dir.path() / "frame.png";
  s.frame.SavePng(file);
  png_image image{};
  // libpng's simplified API refuses an image whose version is not set, and wants the other fields
  // zeroed.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str())) << image.message;
  EXPECT_EQ(image.width, 1080u);
  EXPECT_EQ(image.height, 1920u);
  // The format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> loaded(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, loaded.data(), 0, nullptr)) << image.message;
  EXPECT_TRUE(loaded == pixels);
}

TEST(OffscreenFrame, ErrorsNameWhatWentWrong) {
  OffscreenFrame frame;
  try {
    frame.SavePng("/nonexistent-folder/frame.png");
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("cannot write /nonexistent-folder/frame.png"), std::string::npos) << e.what();
  }
  // Columns run from 0 to 1079, so 1080 is the first one outside.
  EXPECT_THROW(frame.PixelAt(1080, 0), std::out_of_range);
  EXPECT_THROW(frame.PixelAt(0, -1), std::out_of_range);
}

TEST(OffscreenFrame, EachRenderStartsFromTheBackground) {
  DrawScene s;
  SpriteRenderer& r = s.AddSprite({2, 1, 0}, Box({1, 1}), {1, 0, 0, 1});
  s.Render();
  ASSERT_TRUE(Near(s.AtWorld({2, 1, 0}), kRed));
  r.object().SetPosition({4, 1, 0});
  s.Render();
  EXPECT_TRUE(Near(s.AtWorld({2, 1, 0}), kBlack));
  EXPECT_TRUE(Near(s.AtWorld({4, 1, 0}), kRed));
}

}  // namespace
}  // namespace eng::test
