/*
 * Checks how the window size is kept between runs: what Save writes Load must give back, Load
 * answers nullopt for content it can't use, and a failed Save throws with the path in its message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/backend/WindowSizeFile.h"
#include "tests/engine/content/TempDir.h"

namespace eng {
namespace {

TEST(WindowSizeFile, RoundTripsAndCreatesItsFolder) {
  testing_support::TempDir dir;
  WindowSizeFile file(dir.path() / "settings" / "window.json");
  EXPECT_EQ(file.Load(), std::nullopt);  // first run
  file.Save({600, 1000});
  EXPECT_EQ(file.Load(), (WindowSize{600, 1000}));
  file.Save({720, 1280});
  EXPECT_EQ(file.Load(), (WindowSize{720, 1280}));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "settings" / "window.json.tmp"));
}

TEST(WindowSizeFile, UnusableContentGivesNoSize) {
  // These run from broken JSON through a wrong top-level type, a missing key and wrong value types
  // to sizes out of range: 99 is too small and 99999 too large.
  const char* cases[] = {
      "",
      "{\"width\": 600",
      "[600, 1000]",
      "{\"height\": 1000}",
      "{\"width\": \"600\", \"height\": 1000}",
      "{\"width\": 600.5, \"height\": 1000}",
      "{\"width\": 600, \"height\": 99}",
      "{\"width\": 99999, \"height\": 1000}",
  };
  testing_support::TempDir dir;
  for (const char* text : cases) {
    dir.Write("window.json", text);
    EXPECT_EQ(WindowSizeFile(dir.path() / "window.json").Load(), std::nullopt) << text;
  }
}

TEST(WindowSizeFile, PipeInItsPlaceGivesNoSizeWithoutBlocking) {
  testing_support::TempDir dir;
  const std::filesystem::path path = dir.path() / "window.json";
  // Opening a pipe for reading normally waits for a writer, and there is none here, so a plain
  // open would hang the test rather than fail it.
  ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  EXPECT_EQ(WindowSizeFile(path).Load(), std::nullopt);
}

TEST(WindowSizeFile, UnwritableFolderIsNamed) {
  // /proc refuses new files even to root, so the save fails whoever runs the test.
  WindowSizeFile file("/proc/window.json");
  try {
    file.Save({600, 1000});
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/proc/window.json"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace eng
