/*
 * Tests that KeyValueStore keeps integers in a JSON file through reopening, damaged files, failed
 * writes and a killed process. Values are set through one store and read through another on the
 * same path, which shows what is on disk and not just in memory. The fixture gives each test its
 * own folder and catches the log, so a quiet load can be told from a warned one. The kill test
 * forks a child that writes without end and compares its reports, sent through a pipe, with the
 * file.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Binary mode and rdbuf keep the bytes as they are, line ends and zero bytes included, so a backup
// can be compared exactly. A file that can't be opened gives an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces existing content. The temporary stream closes with the statement, so a store opened
// next sees the whole text.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder per test, and the default logger captured so warnings can be checked.
class KeyValueStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "kvstore-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given with a unique ending, so folder_ can be
    // set only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    previousLogger_ = spdlog::default_logger();
    spdlog::set_default_logger(
        std::make_shared<spdlog::logger>("capture", std::make_shared<spdlog::sinks::ostream_sink_st>(log_)));
  }

  void TearDown() override {
    // The capturing logger writes to log_ by reference, so it has to be replaced before the
    // fixture is destroyed.
    spdlog::set_default_logger(previousLogger_);
    fs::remove_all(folder_);
  }

  fs::path File() const { return folder_ / "prefs.json"; }

  std::vector<fs::path> Backups() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      // Backups are known only by this prefix, as their endings differ. The iterator gives no
      // fixed order, so callers with several backups have to sort.
      if (entry.path().filename().string().starts_with("prefs.json.damaged-")) found.push_back(entry.path());
    }
    return found;
  }

  std::string Log() const { return log_.str(); }

  fs::path folder_;

 private:
  std::ostringstream log_;
  std::shared_ptr<spdlog::logger> previousLogger_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveIntoANewInstance) {
  // None of these folders exist, so the store has to create the whole path.
  const fs::path file = folder_ / "not" / "yet" / "there" / "prefs.json";
  {
    KeyValueStore store(file);
    store.SetInt("INDEX_LEVEL", 3);
    store.SetInt("COIN", -50);
    store.SetInt("LOW", INT_MIN);
    store.SetInt("HIGH", INT_MAX);
    // The slash and tilde have a special meaning in JSON pointers, the quote needs escaping in
    // JSON, and the last letter is not ASCII. The key must come back unchanged all the same.
    store.SetInt("odd/key~\"é", 7);
    store.SetInt("INDEX_WAVE", 1);
    store.SetInt("INDEX_WAVE", 2);
    store.SetInt("GONE", 9);
    store.DeleteKey("GONE");
  }
  KeyValueStore reopened(file);
  EXPECT_EQ(reopened.GetInt("INDEX_LEVEL"), 3);
  EXPECT_EQ(reopened.GetInt("COIN"), -50);
  EXPECT_EQ(reopened.GetInt("LOW"), INT_MIN);
  EXPECT_EQ(reopened.GetInt("HIGH"), INT_MAX);
  EXPECT_EQ(reopened.GetInt("odd/key~\"é"), 7);
  EXPECT_EQ(reopened.GetInt("INDEX_WAVE"), 2);
  EXPECT_FALSE(reopened.HasKey("GONE"));
  // Getting the caller's fallback, not the old 9, shows that the deletion reached the file.
  EXPECT_EQ(reopened.GetInt("GONE", -4), -4);
  EXPECT_EQ(Log(), "");
}

TEST_F(KeyValueStoreTest, FreshInstallGivesFallbacksQuietly) {
  KeyValueStore store(File());
  EXPECT_FALSE(store.HasKey("COIN"));
  EXPECT_EQ(store.GetInt("COIN"), 0);
  EXPECT_EQ(store.GetInt("COIN", 17), 17);
  // Deleting a key that isn't there must not create a file.
  store.DeleteKey("COIN");
  EXPECT_FALSE(fs::exists(File())) << "nothing to save yet";
  EXPECT_EQ(Log(), "");
}

TEST_F(KeyValueStoreTest, HandWrittenFileLoadsAndIgnoresUnknownFields) {
  WriteText(File(), R"({"version": 1, "note": "x", "values": {"COIN": 5, "IS_MUTE_SOUND": 1}})");
  KeyValueStore store(File());
  EXPECT_EQ(store.GetInt("COIN"), 5);
  EXPECT_EQ(store.GetInt("IS_MUTE_SOUND"), 1);
  EXPECT_TRUE(Backups().empty());
  EXPECT_EQ(Log(), "");
}

TEST_F(KeyValueStoreTest, OnWriteReportsEachSetAfterItIsOnDisk) {
  KeyValueStore store(File());
  std::vector<std::string> seen;
  store.OnWrite = [&](std::string_view key, int value) {
    // A second store reads the file during the callback, so seeing the new value proves that the
    // save was finished before the report. If it were not, a first write would show the fallback
    // -1.
    const int onDisk = KeyValueStore(File()).GetInt(key, -1);
    seen.push_back(std::string(key) + "=" + std::to_string(value) + " disk " + std::to_string(onDisk));
  };
  store.SetInt("COIN", 10);
  store.SetInt("INDEX_LEVEL", 0);
  store.DeleteKey("COIN");
  // Deleting COIN adds no entry: OnWrite reports sets, not deletions. Setting 0 is reported like
  // any other value.
  EXPECT_EQ(seen, (std::vector<std::string>{"COIN=10 disk 10", "INDEX_LEVEL=0 disk 0"}));
}

struct Damage {
  const char* name;
  std::string content;
};

// GoogleTest finds this overload by the type's namespace and prints the case name in place of the
// raw bytes.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

// Has to stand before kDamages, which cuts its truncated case from this string. Within one source
// file such constants are initialised in order.
const std::string kValid = R"({"version": 1, "values": {"COIN": 5}})";

// BinaryGarbage passes its length because it begins with a zero byte, which would otherwise end
// the string at once. The last two cases lie just one outside the range of a 32-bit int, on either
// side.
const Damage kDamages[] = {
    {"NotJson", "COIN=5\n"},
    {"Empty", ""},
    {"Truncated", kValid.substr(0, kValid.size() / 2)},
    {"BinaryGarbage", std::string("\0\xff\x13{", 4)},
    {"TopLevelArray", R"([1, 2, 3])"},
    {"MissingVersion", R"({"values": {"COIN": 5}})"},
    {"NewerVersion", R"({"version": 2, "values": {"COIN": 5}})"},
    {"VersionAsText", R"({"version": "1", "values": {"COIN": 5}})"},
    {"MissingValues", R"({"version": 1})"},
    {"ValuesAsArray", R"({"version": 1, "values": [5]})"},
    {"TextValue", R"({"version": 1, "values": {"COIN": "5"}})"},
    {"FractionalValue", R"({"version": 1, "values": {"COIN": 5.5}})"},
    {"BoolValue", R"({"version": 1, "values": {"COIN": true}})"},
    {"AboveInt32", R"({"version": 1, "values": {"COIN": 2147483648}})"},
    {"BelowInt32", R"({"version": 1, "values": {"COIN": -2147483649}})"},
};

// Joins the fixture with the parameter, so each kind of damage runs as a test of its own with an
// empty folder.
class DamagedFileTest : public KeyValueStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, GivesDefaultsAndKeepsTheDamagedCopy) {
  const std::string& damaged = GetParam().content;
  WriteText(File(), damaged);

  KeyValueStore store(File());
  EXPECT_FALSE(store.HasKey("COIN"));
  EXPECT_EQ(store.GetInt("COIN", -1), -1);
  const std::vector<fs::path> backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  // The damaged file is kept byte for byte under its new name, so its content can still be
  // recovered by hand.
  EXPECT_EQ(ReadText(backups[0]), damaged);
  EXPECT_NE(Log().find("[warning]"), std::string::npos) << Log();
  EXPECT_NE(Log().find(backups[0].string()), std::string::npos) << "the warning names the backup: " << Log();

  // The store must still work after the damage: the save makes a new valid file, and neither it
  // nor the reload adds a backup or touches the first one.
  store.SetInt("COIN", 9);
  EXPECT_EQ(KeyValueStore(File()).GetInt("COIN"), 9);
  EXPECT_EQ(Backups(), backups);
  EXPECT_EQ(ReadText(backups[0]), damaged);
}

// The lambda uses each case name as the end of the test's name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(KeyValueStoreTest, RepeatedDamageKeepsEveryBackup) {
  WriteText(File(), "first damage");
  // Loading moves the damaged file away and so frees the path for the second one. The two backups
  // need different names even when made right after each other, or one would overwrite the other.
  const KeyValueStore firstLoad(File());
  WriteText(File(), "second damage");
  const KeyValueStore secondLoad(File());

  std::vector<std::string> contents;
  for (const fs::path& backup : Backups()) contents.push_back(ReadText(backup));
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(KeyValueStoreTest, UnreadablePathIsMovedAside) {
  // A folder in the file's place can't be read as JSON. It is moved aside with all it holds, which
  // leaves the path free for the next save.
  fs::create_directory(File());
  WriteText(File() / "inside", "kept");

  KeyValueStore store(File());
  EXPECT_EQ(store.GetInt("COIN", -1), -1);
  const std::vector<fs::path> backups = Backups();
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadText(backups[0] / "inside"), "kept");
  EXPECT_NE(Log().find("[warning]"), std::string::npos);
  store.SetInt("COIN", 3);
  EXPECT_EQ(KeyValueStore(File()).GetInt("COIN"), 3);
}

TEST_F(KeyValueStoreTest, FailedWriteThrowsAndChangesNothing) {
  KeyValueStore store(File());
  store.SetInt("COIN", 1);
  int reported = 0;
  // Set after the first successful save, so the count covers only the writes that are meant to
  // fail.
  store.OnWrite = [&](std::string_view, int) { ++reported; };

  // A folder where the store puts its temporary file makes the next save fail.
  const fs::path blocker = folder_ / "prefs.json.tmp";
  fs::create_directory(blocker);
  EXPECT_THROW(store.SetInt("COIN", 2), std::system_error);
  EXPECT_THROW(store.SetInt("NEW", 2), std::system_error);
  EXPECT_THROW(store.DeleteKey("COIN"), std::system_error);
  // Both memory and file must still hold the last saved state: a failed overwrite, a failed new
  // key and a failed deletion each leave COIN at 1.
  EXPECT_EQ(store.GetInt("COIN"), 1);
  EXPECT_FALSE(store.HasKey("NEW"));
  EXPECT_EQ(reported, 0);
  EXPECT_EQ(KeyValueStore(File()).GetInt("COIN"), 1);
  fs::remove(blocker);

  // The byte ff never occurs in valid UTF-8, so it can't be part of JSON text. The blocker is
  // already gone, so this error is due to the key and not to the disk.
  EXPECT_THROW(store.SetInt("bad\xff", 2), std::invalid_argument);
  EXPECT_FALSE(store.HasKey("bad\xff"));
  store.SetInt("COIN", 4);
  EXPECT_EQ(KeyValueStore(File()).GetInt("COIN"), 4);
  EXPECT_TRUE(Backups().empty());
}

// Child side of the kill test: counts up from what the file holds, reporting each acknowledged value.
[[noreturn]] void CountUntilKilled(const fs::path& file, int reportFd) {
  // Asks the kernel to kill this child if its parent dies. The loop below has no end of its own,
  // so it would otherwise outlive an aborted test run.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    KeyValueStore store(file);
    for (int value = store.GetInt("COUNTER") + 1;; ++value) {
      store.SetInt("COUNTER", value);
      // The value is reported only after SetInt has returned, so each number in the pipe stands
      // for a finished save. A write this small goes into a pipe whole, never in part.
      if (write(reportFd, &value, sizeof value) != sizeof value) _exit(1);
    }
  } catch (...) {
    // _exit skips the exit handlers and output buffers copied from the parent, which would
    // otherwise run or print twice. Code 2 means the store threw, code 1 that the report failed.
    _exit(2);
  }
}

TEST_F(KeyValueStoreTest, SurvivesKillNineWithNoTornFileAndNoLostWrite) {
  // The fixed seed gives the same delays on every run, though where a kill lands still depends on
  // timing.
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> delayUs(0, 8000);
  int known = 0;  // what the file holds at the start of a round
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      // Never returns, so the child can't go on into the parent's half of the test.
      CountUntilKilled(File(), fds[1]);
    }
    // The parent must drop its copy of the write end, or the reading loop below would wait forever
    // instead of seeing the end of the pipe once the child is dead.
    close(fds[1]);
    // Wait for the first acknowledgement so every kill lands among writes, then at a random moment.
    pollfd first{fds[0], POLLIN, 0};
    // The result is kept and asserted only after the kill and the wait, so a child that never
    // wrote is still ended and collected.
    const bool started = poll(&first, 1, 5000) == 1;
    if (started) usleep(static_cast<useconds_t>(delayUs(rng)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    // After this the child is surely gone, so nobody else writes the file when the parent opens
    // it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "child made no write within 5 s";
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with status " << status;

    int acknowledged = known;
    int value = 0;
    // Reports sent before the kill stay in the pipe and are read here until it runs dry.
    while (read(fds[0], &value, sizeof value) == sizeof value) {
      ASSERT_EQ(value, acknowledged + 1) << "acknowledged values count up by one";
      acknowledged = value;
    }
    close(fds[0]);
    ASSERT_GT(acknowledged, known);

    // The write in flight at the kill may or may not have landed; nothing acknowledged may be lost.
    const int stored = KeyValueStore(File()).GetInt("COUNTER");
    // If the last report was 43, the file may hold 43, or 44 when the kill came after the save but
    // before its report. Less than 43 would be a lost write.
    EXPECT_GE(stored, acknowledged);
    EXPECT_LE(stored, acknowledged + 1);
    // The next child continues from the stored value, not from the last reported one, so its first
    // report is stored + 1.
    known = stored;
  }
  EXPECT_TRUE(Backups().empty()) << "a torn file would have been moved aside";
  EXPECT_EQ(Log(), "");
}

}  // namespace
}  // namespace eng
