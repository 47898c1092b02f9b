#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "engine/content/ContentStamp.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Both fingerprints see every .json file at any depth, and only those; the listing sees sizes
// and times without reading, the contents see bytes whatever the times.
TEST(ContentStamp, FingerprintsSeeEveryJsonFileBelowTheRoot) {
  testing_support::TempDir dir;
  const fs::path& root = dir.path();
  dir.Write("templates/a.json", "{}");
  dir.Write("templates/deep/er/b.json", "[1]");
  const auto listing = HashContentListing(root);
  const auto contents = HashContentFiles(root);
  ASSERT_TRUE(listing);

  dir.Write("notes.txt", "not content");
  dir.Write(".json", "a hidden file, not a .json name");
  EXPECT_EQ(HashContentListing(root), listing);
  EXPECT_EQ(HashContentFiles(root), contents);

  dir.Write("templates/deep/er/b.json", "[2]");  // same size
  EXPECT_NE(HashContentFiles(root), contents);
  dir.Write("templates/deep/er/b.json", "[1]");
  EXPECT_EQ(HashContentFiles(root), contents);
  fs::last_write_time(root / "templates/a.json", fs::last_write_time(root / "templates/a.json") - std::chrono::hours(1));
  EXPECT_NE(HashContentListing(root), listing);
  EXPECT_EQ(HashContentFiles(root), contents);

  dir.Write("scenes/c.json", "{}");
  EXPECT_NE(HashContentFiles(root), contents);
  // A folder with a .json name has no size to list: the listing proves nothing.
  fs::create_directories(root / "scenes/odd.json");
  EXPECT_FALSE(HashContentListing(root));
}

}  // namespace
}  // namespace eng
