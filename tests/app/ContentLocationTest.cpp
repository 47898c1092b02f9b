#include <gtest/gtest.h>

#include "app/ContentLocation.h"
#include "tests/engine/content/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// A prefix with the program in games/ and its content in share/games/boyanimal/content, a build
// folder beside it, and the source tree's content.
struct Layout {
  TempDir dir;
  fs::path fromBin = "../share/games/boyanimal/content";
  fs::path builtIn = dir.path() / "src" / "content";
  fs::path build = dir.path() / "build";
  fs::path installed = dir.path() / "usr" / "share" / "games" / "boyanimal" / "content";
  Layout() {
    for (const fs::path& p :
         {builtIn, build, installed, dir.path() / "usr" / "games", dir.path() / "elsewhere"})
      fs::create_directories(p);
  }
  fs::path Find(const char* override, std::optional<fs::path> exe) const {
    return app::FindContent(override, exe, fromBin, builtIn, build);
  }
};

TEST(ContentLocation, ChoosesByWhereTheProgramIs) {
  Layout l;
  const fs::path installedExe = l.dir.path() / "usr" / "games" / "boyanimal";
  EXPECT_EQ(l.Find(nullptr, installedExe), l.installed);
  EXPECT_EQ(l.Find(nullptr, l.build / "boyanimal"), l.builtIn);
  // The browser cannot tell where the program is.
  EXPECT_EQ(l.Find(nullptr, std::nullopt), l.builtIn);
  // The environment wins over all of them; an empty value is no value.
  EXPECT_EQ(l.Find("/some/copy", installedExe), "/some/copy");
  EXPECT_EQ(l.Find("", l.build / "boyanimal"), l.builtIn);
}

TEST(ContentLocation, ProgramCopiedElsewhereFailsNamingThePlaceItLooked) {
  Layout l;
  try {
    l.Find(nullptr, l.dir.path() / "elsewhere" / "boyanimal");
    FAIL() << "found content for a program with none beside it";
  } catch (const std::runtime_error& e) {
    const std::string expected = (l.dir.path() / "share" / "games" / "boyanimal" / "content").string();
    EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("BA_CONTENT_DIR"), std::string::npos) << e.what();
  }
}

}  // namespace
