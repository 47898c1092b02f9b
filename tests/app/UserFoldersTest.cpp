/*
 * Tests where the game keeps a player's files and how a save in the older folder reaches the new
 * one. The first test feeds tables of settings to ChooseUserFolders without touching the disk. The
 * EarlierSave fixture then writes an old save into a temporary home, and each test adds what makes
 * its case different, calls Move() and reads the files back. The last test runs the real game
 * binary as a child process to show that startup joins both steps.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "app/UserFolders.h"
#include "tests/engine/content/TempDir.h"

namespace {

namespace fs = std::filesystem;
using app::UserFolders;
using app::XdgEnvironment;
using testing_support::TempDir;

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison with the expected text.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(UserFolders, FollowTheXdgBaseDirectories) {
  struct Case {
    const char* name;
    fs::path dataDir;
    XdgEnvironment env;
    fs::path data, windowSize;
  };
  // The environment lists home, data home and state home in that order: {"/h", "/d", "/s"} puts
  // the data under /d and window.json under /s. A data dir overrides all three and gets no
  // "boyanimal" subfolder.
  const Case cases[] = {
      {"home only", "", {"/h", "", ""}, "/h/.local/share/boyanimal", "/h/.local/state/boyanimal/window.json"},
      {"both XDG homes", "", {"/h", "/d", "/s"}, "/d/boyanimal", "/s/boyanimal/window.json"},
      {"relative XDG values are ignored",
       "",
       {"/h", "rel/d", "rel/s"},
       "/h/.local/share/boyanimal",
       "/h/.local/state/boyanimal/window.json"},
      {"--data-dir holds everything", "/x", {"/h", "/d", "/s"}, "/x", "/x/window.json"},
      {"--data-dir needs no home", "/x", {"", "", ""}, "/x", "/x/window.json"},
  };
  for (const Case& c : cases) {
    const UserFolders f = app::ChooseUserFolders(c.dataDir, c.env);
    EXPECT_EQ(f.data, c.data) << c.name;
    EXPECT_EQ(f.windowSize, c.windowSize) << c.name;
  }
  // A relative home counts as no home, even with an absolute data home beside it. The error has to
  // name the option that gets the player past it.
  for (const XdgEnvironment& env : {XdgEnvironment{"", "", ""}, XdgEnvironment{"relative", "/d", ""}}) {
    try {
      app::ChooseUserFolders("", env);
      ADD_FAILURE() << "chose folders with no home";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
    }
  }
}

// A home with a save in the folder earlier builds used.
class EarlierSave : public testing::Test {
 protected:
  // Each file holds "old " and its own name, so a test can tell which file ended up where.
  void SetUp() override {
    for (const char* file : {"prefs.json", "analytics-events.jsonl", "window.json", "content-checked"})
      dir_.Write(old_ / file, std::string("old ") + file);
  }
  void Move() { app::MoveEarlierSave(env_, folders_); }

  TempDir dir_;
  // Declaration order matters from here: env_ reads dir_, and folders_ is worked out from env_.
  XdgEnvironment env_{dir_.path().string(), "", ""};
  UserFolders folders_ = app::ChooseUserFolders("", env_);
  // The parent of this folder differs from the new data folder only in letter case, so these tests
  // need a file system that tells case apart.
  fs::path old_ = dir_.path() / ".local/share/BoyAnimal/BoyAnimal";
};

TEST_F(EarlierSave, IsMovedOnceAndTheOldFolderGoes) {
  Move();
  EXPECT_EQ(ReadText(folders_.data / "prefs.json"), "old prefs.json");
  EXPECT_EQ(ReadText(folders_.data / "analytics-events.jsonl"), "old analytics-events.jsonl");
  EXPECT_EQ(ReadText(folders_.windowSize), "old window.json");
  // The content-checked marker is dropped, not moved, and it does not hold the old folder back
  // either.
  EXPECT_FALSE(fs::exists(folders_.data / "content-checked"));
  EXPECT_FALSE(fs::exists(old_.parent_path()));

  // A later start finds nothing to move and leaves the save as it is.
  dir_.Write(folders_.data / "prefs.json", "newer");
  Move();
  EXPECT_EQ(ReadText(folders_.data / "prefs.json"), "newer");
}

TEST_F(EarlierSave, NeverReplacesASaveInTheNewPlace) {
  dir_.Write(folders_.data / "prefs.json", "new save");
  Move();
  EXPECT_EQ(ReadText(folders_.data / "prefs.json"), "new save");
  EXPECT_EQ(ReadText(old_ / "prefs.json"), "old prefs.json");
  // One prefs.json in the new place stops the whole move: window.json stays behind too, though
  // nothing there would be overwritten.
  EXPECT_EQ(ReadText(old_ / "window.json"), "old window.json");
}

TEST_F(EarlierSave, OtherFilesKeepTheOldFolder) {
  // This name is not one of the four that SetUp writes, so the move leaves it alone and must then
  // keep the folder that holds it.
  dir_.Write(old_ / "prefs.json.damaged-20260101T000000Z", "kept for the player");
  Move();
  EXPECT_EQ(ReadText(folders_.data / "prefs.json"), "old prefs.json");
  EXPECT_EQ(ReadText(old_ / "prefs.json.damaged-20260101T000000Z"), "kept for the player");
}

TEST_F(EarlierSave, ThatCannotBeMovedStaysAndTheErrorSaysWhere) {
  // A plain file now sits at the path of the new data folder, so no folder can be made there and
  // the move has to fail with the old save intact.
  dir_.Write(".local/share/boyanimal", "a file where the folder should be");
  try {
    Move();
    FAIL() << "moved the save into a file";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find((old_ / "prefs.json").string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadText(old_ / "prefs.json"), "old prefs.json");
}

TEST(UserFoldersRun, WithoutDataDirTheGameSavesInTheDataHomeAfterMovingTheEarlierSave) {
  TempDir home;
  home.Write(".local/share/BoyAnimal/BoyAnimal/prefs.json", R"({"version": 1, "values": {"COIN": 777}})");
  // Both XDG variables are unset so that the settings of whoever runs the test cannot send the
  // save elsewhere. The dummy SDL drivers let the game run with no display or sound device.
  const std::string cmd = "env -u XDG_DATA_HOME -u XDG_STATE_HOME HOME='" + home.path().string() +
                          "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + BA_BINARY +
                          "' --headless --level 1 --max-seconds 1 >/dev/null 2>&1";
  const int raw = std::system(cmd.c_str());
  // std::system returns a wait status, not an exit code, so it has to be unpacked. A failed run
  // ends the test here, as its save would prove nothing.
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
  const std::string save = ReadText(home.path() / ".local/share/boyanimal/prefs.json");
  EXPECT_NE(save.find("\"COIN\": 777"), std::string::npos) << save;
  // The save written above has no INDEX_INGAME, so finding it beside the 777 coins shows that the
  // game moved the save first and then wrote to it.
  EXPECT_NE(save.find("INDEX_INGAME"), std::string::npos) << "the run wrote to the moved save: " << save;
  EXPECT_FALSE(fs::exists(home.path() / ".local/share/BoyAnimal"));
}

}  // namespace
