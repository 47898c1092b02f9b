#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreSystem.h"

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

// What a store's file itself holds, read without a store.
int CoinIn(const fs::path& file, const std::string& key = "COIN") {
  return fs::exists(file) ? nlohmann::json::parse(ReadText(file))["values"].value(key, -1) : -1;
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

  // What a start after a kill would read, while this test's store lives on: the store opened on a
  // copy of the folder's files (opening one on the folder itself would fold its journal).
  int AfterKill(std::string_view key) const {
    const fs::path copy = folder_ / "after-kill";
    fs::remove_all(copy);
    fs::create_directory(copy);
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), copy / entry.path().filename());
    return KeyValueStore(copy / "prefs.json").GetInt(key, -1);
  }

  fs::path Journal() const { return folder_ / "prefs.json.journal"; }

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

TEST_F(KeyValueStoreTest, OnWriteReportsEachSetOnceAKillWouldNotLoseIt) {
  KeyValueStore store(File());
  std::vector<std::string> seen;
  store.OnWrite = [&](std::string_view key, int value, bool saved) {
    seen.push_back(std::string(key) + "=" + std::to_string(value) + " kept " + std::to_string(AfterKill(key)) +
                   (saved ? "" : " unsaved"));
  };
  store.SetInt("COIN", 10);
  store.SetInt("INDEX_LEVEL", 0);
  store.DeleteKey("COIN");
  EXPECT_EQ(seen, (std::vector<std::string>{"COIN=10 kept 10", "INDEX_LEVEL=0 kept 0"}));
  EXPECT_EQ(AfterKill("COIN"), -1) << "a delete is kept too";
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
    // Large enough to exhaust a phone's memory were it read whole; nested beyond the format.
    {"OverOneMiB", kValid + std::string(size_t{1} << 20, ' ')},
    {"NestedDeep", R"({"version": 1, "values": {"COIN": 5}, "x": )" + std::string(9, '[') + std::string(9, ']') + "}"},
    {"CheckDoesNotMatch", R"({"version": 1, "values": {"COIN": 5}, "crc32": "00000000"})"},
    {"CheckNotText", R"({"version": 1, "values": {"COIN": 5}, "crc32": 1})"},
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

TEST_F(KeyValueStoreTest, PipeInPlaceOfTheFileIsMovedAsideWithoutBlocking) {
  ASSERT_EQ(mkfifo(File().c_str(), 0644), 0);
  KeyValueStore store(File());
  EXPECT_EQ(store.GetInt("COIN", -1), -1);
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_TRUE(fs::is_fifo(Backups()[0]));
  EXPECT_NE(Log().find("not a regular file"), std::string::npos) << Log();
}

// What the store writes carries a check: a single flipped bit anywhere either reads back the very
// values written (a flip the check does not cover, in the check's own key) or is refused, never
// a renamed key or a changed value.
TEST_F(KeyValueStoreTest, EveryFlippedBitIsFoundOrHarmless) {
  {
    KeyValueStore store(File());
    store.SetInt("COIN", 120);
    store.SetInt("INDEX_PASSED", 7);
  }
  fs::remove(folder_ / "prefs.json.bak");  // the file alone: a refused one gives defaults
  const std::string written = ReadText(File());
  int refused = 0;
  for (size_t at = 0; at < written.size(); ++at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = written;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      for (const fs::path& backup : Backups()) fs::remove(backup);
      WriteText(File(), flipped);
      const KeyValueStore store(File());
      if (!Backups().empty()) {
        ++refused;
        EXPECT_FALSE(store.HasKey("COIN"));
        continue;
      }
      SCOPED_TRACE(testing::Message() << "byte " << at << " bit " << bit << ": " << flipped);
      EXPECT_EQ(store.GetInt("COIN", -1), 120);
      EXPECT_EQ(store.GetInt("INDEX_PASSED", -1), 7);
      EXPECT_FALSE(store.HasKey("COIL"));
    }
  }
  EXPECT_GT(refused, static_cast<int>(written.size()) * 7) << "nearly every flip is refused";
}

TEST_F(KeyValueStoreTest, FileFailingItsCheckGivesWayToThePreviousCopy) {
  {
    KeyValueStore store(File());
    store.SetInt("COIN", 5000);
    store.Sync();  // the file as of this sync is the previous copy
    store.SetInt("INDEX_PASSED", 9);
  }
  std::string text = ReadText(File());
  text.replace(text.find("COIN"), 4, "COIL");
  WriteText(File(), text);

  const KeyValueStore store(File());
  EXPECT_EQ(store.GetInt("COIN"), 5000);
  EXPECT_FALSE(store.HasKey("INDEX_PASSED")) << "the previous copy is one sync behind";
  EXPECT_FALSE(store.HasKey("COIL"));
  ASSERT_EQ(Backups().size(), 1u);
  EXPECT_EQ(ReadText(Backups()[0]), text);
  EXPECT_NE(Log().find("crc32"), std::string::npos) << Log();
  EXPECT_NE(Log().find("previous copy"), std::string::npos) << Log();
  // Saved as the file at once: the next start needs neither.
  EXPECT_EQ(KeyValueStore(File()).GetInt("COIN"), 5000);
}

// The file is written once at a frame's end however many values the frame stored, and the
// previous copy is the file as of the frame before: never a file the disk may not hold yet.
TEST_F(KeyValueStoreTest, FileIsWrittenAtTheFrameEndAndThePreviousCopyIsTheFrameBefore) {
  {
    World world;
    KeyValueStore& store = world.AddSystem<StoreSystem>(File()).store();
    store.SetInt("COIN", 1);
    EXPECT_FALSE(fs::exists(File()));
    world.Step(1.0 / 60);
    EXPECT_EQ(CoinIn(File()), 1);
    store.SetInt("COIN", 2);
    store.SetInt("COIN", 3);
    EXPECT_EQ(CoinIn(File()), 1) << "not written before the frame's end";
    EXPECT_EQ(AfterKill("COIN"), 3);
    world.Step(1.0 / 60);
    EXPECT_EQ(CoinIn(File()), 3);
    EXPECT_EQ(CoinIn(folder_ / "prefs.json.bak"), 1);
    store.SetInt("COIN", 4);
    world.Step(1.0 / 60);
    EXPECT_EQ(CoinIn(folder_ / "prefs.json.bak"), 3);
    EXPECT_EQ(AfterKill("COIN"), 4);
  }
  EXPECT_FALSE(fs::exists(Journal())) << "a run that ends leaves the file and its previous copy only";
  EXPECT_EQ(Log(), "");
}

TEST_F(KeyValueStoreTest, NoGoodPreviousCopyStartsFromDefaults) {
  WriteText(File(), R"({"version": 1, "values": {"COIN": 5}, "crc32": "00000000"})");
  WriteText(folder_ / "prefs.json.bak", "torn");
  const KeyValueStore store(File());
  EXPECT_FALSE(store.HasKey("COIN"));
  EXPECT_NE(Log().find("starting from defaults"), std::string::npos) << Log();
}

// Two ways a write fails, something in the way (an I/O error) and a full disk, each for the
// journal (the change itself) and for the file's temporary copy (the frame's end).
struct WriteFault {
  const char* name;
  const char* path;  // in the store's folder
  bool changesFail;  // else only the file's write does, and the journal keeps the changes
  void (*arrange)(const fs::path& path);
};

void PrintTo(const WriteFault& fault, std::ostream* os) { *os << fault.name; }

void FolderInTheWay(const fs::path& path) { fs::create_directory(path); }
void FullDisk(const fs::path& path) { fs::create_symlink("/dev/full", path); }

const WriteFault kWriteFaults[] = {
    {"JournalBlocked", "prefs.json.journal", true, FolderInTheWay},
    {"JournalOnFullDisk", "prefs.json.journal", true, FullDisk},
    {"FileBlocked", "prefs.json.tmp", false, FolderInTheWay},
    {"FileOnFullDisk", "prefs.json.tmp", false, FullDisk},
};

class FailedWriteTest : public KeyValueStoreTest, public testing::WithParamInterface<WriteFault> {};

TEST_P(FailedWriteTest, WarnsPlaysOnAndTheNextWriteSavesEverything) {
  const WriteFault& fault = GetParam();
  KeyValueStore(File()).SetInt("COIN", 1);
  KeyValueStore store(File());
  int reported = 0, saved = 0;
  store.OnWrite = [&](std::string_view, int, bool ok) {
    ++reported;
    saved += ok;
  };

  const fs::path blocked = folder_ / fault.path;
  fault.arrange(blocked);
  store.SetInt("COIN", 2);
  store.SetInt("NEW", 3);
  EXPECT_EQ(store.GetInt("COIN"), 2);
  EXPECT_EQ(store.GetInt("NEW"), 3);
  EXPECT_EQ(reported, 2);
  EXPECT_EQ(saved, fault.changesFail ? 0 : 2) << "a change is saved exactly when the journal took it";
  EXPECT_EQ(AfterKill("COIN"), fault.changesFail ? 1 : 2);
  store.Sync();
  store.Sync();
  // Changes the journal missed go into the file at the frame's end; a file that cannot be
  // written leaves the old one whole and the changes in the journal.
  EXPECT_EQ(CoinIn(File()), fault.changesFail ? 2 : 1);
  EXPECT_EQ(AfterKill("COIN"), 2);
  const std::string log = Log();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "one warning however often it fails: " << log;
  fs::remove(blocked);

  store.Flush();
  const KeyValueStore reopened(File());
  EXPECT_EQ(reopened.GetInt("COIN"), 2);
  EXPECT_EQ(reopened.GetInt("NEW"), 3);
  EXPECT_FALSE(fs::exists(Journal()));
  EXPECT_TRUE(Backups().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailedWriteTest, testing::ValuesIn(kWriteFaults),
                         [](const testing::TestParamInfo<WriteFault>& info) { return info.param.name; });

TEST_F(KeyValueStoreTest, KeyThatIsNotUtf8ThrowsAndChangesNothing) {
  KeyValueStore store(File());
  store.SetInt("COIN", 4);
  EXPECT_THROW(store.SetInt("bad\xff", 2), std::invalid_argument);
  EXPECT_FALSE(store.HasKey("bad\xff"));
  EXPECT_EQ(KeyValueStore(File()).GetInt("COIN"), 4);
}

TEST_F(KeyValueStoreTest, LeftoverTemporaryFileIsRemovedAtStart) {
  WriteText(File(), kValid);
  WriteText(folder_ / "prefs.json.tmp", "{\"version\": 1, \"val");
  const KeyValueStore store(File());
  EXPECT_EQ(store.GetInt("COIN"), 5);
  EXPECT_FALSE(fs::exists(folder_ / "prefs.json.tmp"));
  EXPECT_EQ(Log(), "");
}

// Runs `body` in a child process that may not write the test folder: as root it drops to
// "nobody" (permissions do not bind root). Returns what the child printed.
std::string RunUnprivileged(const std::function<std::string()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    std::string out;
    try {
      out = body();
    } catch (const std::exception& e) {
      out = std::string("threw ") + e.what();
    }
    if (write(fds[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += " [child status " + std::to_string(status) + "]";
  return out;
}

TEST_F(KeyValueStoreTest, ReadOnlyFolderPlaysOnWithTheValuesInMemory) {
  WriteText(File(), kValid);
  fs::permissions(File(), fs::perms(0644));
  fs::permissions(folder_, fs::perms(0555));
  const std::string seen = RunUnprivileged([this] {
    KeyValueStore store(File());
    store.SetInt("COIN", store.GetInt("COIN") + 1);
    store.SetInt("COIN", store.GetInt("COIN") + 1);
    const bool warned = Log().find("[warning]") != std::string::npos;
    return "coin " + std::to_string(store.GetInt("COIN")) + (warned ? " warned" : " silent");
  });
  fs::permissions(folder_, fs::perms(0700));
  EXPECT_EQ(seen, "coin 7 warned");
  EXPECT_EQ(ReadText(File()), kValid);
}

// A folder that may be written but not read (mode 300): the rename lands though the folder
// cannot be opened for its fsync, so the writes are saved and say so.
TEST_F(KeyValueStoreTest, FolderThatCannotBeReadStillSavesEveryWrite) {
  fs::permissions(folder_, fs::perms(0333));
  const std::string seen = RunUnprivileged([this] {
    KeyValueStore store(File());
    std::string saved;
    store.OnWrite = [&](std::string_view, int, bool ok) { saved += ok ? "saved " : "failed "; };
    for (int coin = 1; coin <= 3; ++coin) {
      store.SetInt("COIN", coin);
      store.Sync();
    }
    const std::string log = Log();
    const bool failed = log.find("tries again") != std::string::npos;
    const auto warnings = std::count(log.begin(), log.end(), '\n');
    return saved + (failed ? "write failed" : "") + std::to_string(warnings) + " warning";
  });
  fs::permissions(folder_, fs::perms(0700));
  EXPECT_EQ(seen, "saved saved saved 1 warning");
  EXPECT_EQ(KeyValueStore(File()).GetInt("COIN"), 3);
}

TEST_F(KeyValueStoreTest, FileThatCannotBeReadIsLeftAloneAndNeverOverwritten) {
  WriteText(File(), kValid);
  fs::permissions(File(), fs::perms::none);
  fs::permissions(folder_, fs::perms(0777));
  const std::string seen = RunUnprivileged([this] {
    KeyValueStore store(File());
    const int before = store.GetInt("COIN", -1);
    store.SetInt("COIN", 8);
    const bool warned = Log().find("[warning]") != std::string::npos;
    return std::to_string(before) + " then " + std::to_string(store.GetInt("COIN")) + (warned ? " warned" : " silent");
  });
  fs::permissions(folder_, fs::perms(0700));
  fs::permissions(File(), fs::perms(0644));
  EXPECT_EQ(seen, "-1 then 8 warned");
  EXPECT_EQ(ReadText(File()), kValid);
  EXPECT_TRUE(Backups().empty());
}

// A change whose append failed goes into the journal before the file is replaced, so that a
// journal a power cut leaves beside the new file replays onto it without bringing an older value
// back. Here the file-size limit stops the journal's appends but not the (smaller) file's write.
TEST_F(KeyValueStoreTest, FileWaitsUntilTheJournalHoldsEveryChange) {
  fs::permissions(folder_, fs::perms(0777));
  const std::string seen = RunUnprivileged([this] {
    signal(SIGXFSZ, SIG_IGN);
    KeyValueStore store(File());
    std::string saved;
    store.OnWrite = [&](std::string_view, int value, bool ok) { saved += std::to_string(value) + (ok ? " " : "! "); };
    for (int value = 1; value <= 8; ++value) store.SetInt("MUTE", value % 2);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit journalFull{static_cast<rlim_t>(fs::file_size(Journal()) + 4), limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &journalFull);
    store.SetInt("MUTE", 1);
    store.Sync();
    const std::string waited = fs::exists(File()) ? "written " : "waited ";
    const int afterKill = AfterKill("MUTE");
    setrlimit(RLIMIT_FSIZE, &limit);
    store.Sync();
    return saved + waited + std::to_string(afterKill) + " " + std::to_string(CoinIn(File(), "MUTE")) +
           std::to_string(AfterKill("MUTE"));
  });
  fs::permissions(folder_, fs::perms(0700));
  EXPECT_EQ(seen, "1 0 1 0 1 0 1 0 1! waited 0 11");
}

// Runs `body` on a store in a child that then ends as a killed process does: without the store's
// destructor, so the frame's changes are left in the journal and the file is not written.
void LeaveJournal(const fs::path& file, void (*body)(KeyValueStore&)) {
  const pid_t child = fork();
  if (child == 0) {
    KeyValueStore store(file);
    body(store);
    _exit(0);
  }
  waitpid(child, nullptr, 0);
}

// What a start finds when a run was cut off: the journal as a kill leaves it, or as a power cut or
// damage may. The file holds COIN 5, INDEX_LEVEL 2 and GONE 1; the cut-off frame set COIN to 6
// then 7, deleted GONE and set INDEX_LEVEL to 3.
struct Leftover {
  const char* name;
  // Turns the journal the kill left into the case.
  void (*arrange)(const fs::path& journal, const std::string& left, const fs::path& file);
  int coin, level;
  bool gone;
  const char* logged;  // in the log, or "" for a quiet start
};

void PrintTo(const Leftover& leftover, std::ostream* os) { *os << leftover.name; }

const Leftover kLeftovers[] = {
    {"AsKilled", [](const fs::path&, const std::string&, const fs::path&) {}, 7, 3, true, ""},
    {"LastChangeCutShort",
     [](const fs::path& journal, const std::string& left, const fs::path&) {
       WriteText(journal, left.substr(0, left.size() - 8));
     },
     7, 2, true, "cut short"},
    {"ChangeFailingItsCheck",
     [](const fs::path& journal, const std::string& left, const fs::path&) {
       std::string damaged = left;
       damaged[damaged.find(" 7 ") + 1] = '8';
       WriteText(journal, damaged);
     },
     6, 3, true, "1 damaged change"},
    {"HeaderCutShort",
     [](const fs::path& journal, const std::string& left, const fs::path&) { WriteText(journal, left.substr(0, 9)); },
     5, 2, false, ""},
    {"NotAJournal",
     [](const fs::path& journal, const std::string&, const fs::path&) { WriteText(journal, "COIN=9\n"); }, 5, 2,
     false, "not a journal"},
    {"FolderInItsPlace",
     [](const fs::path& journal, const std::string&, const fs::path&) {
       fs::remove(journal);
       fs::create_directory(journal);
     },
     5, 2, false, "not a regular file"},
    // Damage to the file itself: the changes of a file that is gone are kept aside with it.
    {"FileDamagedToo",
     [](const fs::path&, const std::string&, const fs::path& file) { WriteText(file, "torn"); }, 0, 0, true,
     "extends the damaged file"},
    // A power cut after the file's rename, before the journal's removal: the file holds it already.
    {"FileAlreadyHoldsIt",
     [](const fs::path& journal, const std::string& left, const fs::path& file) {
       KeyValueStore{file};  // replays and removes it
       WriteText(journal, left);
     },
     7, 3, true, ""},
    // A journal of an earlier version of the file never brings an old value back over a newer one.
    {"OlderThanTheFile",
     [](const fs::path& journal, const std::string& left, const fs::path& file) {
       {
         KeyValueStore store(file);
         store.SetInt("COIN", 9);
         store.SetInt("GONE", 4);
       }
       WriteText(journal, left);
     },
     9, 3, false, ""},
};

class LeftoverJournalTest : public KeyValueStoreTest, public testing::WithParamInterface<Leftover> {};

TEST_P(LeftoverJournalTest, ReplaysWhatTheFileLacksAndLeavesNoJournal) {
  {
    KeyValueStore store(File());
    store.SetInt("COIN", 5);
    store.SetInt("INDEX_LEVEL", 2);
    store.SetInt("GONE", 1);
  }
  LeaveJournal(File(), [](KeyValueStore& store) {
    store.SetInt("COIN", 6);
    store.SetInt("COIN", 7);
    store.DeleteKey("GONE");
    store.SetInt("INDEX_LEVEL", 3);
  });
  ASSERT_TRUE(fs::exists(Journal()));
  GetParam().arrange(Journal(), ReadText(Journal()), File());

  for (const char* start : {"first start", "second start"}) {
    SCOPED_TRACE(start);
    const KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("COIN"), GetParam().coin);
    EXPECT_EQ(store.GetInt("INDEX_LEVEL"), GetParam().level);
    EXPECT_EQ(store.HasKey("GONE"), !GetParam().gone);
    EXPECT_FALSE(fs::exists(Journal())) << "folded into the file (or moved aside) at once";
  }
  const std::string logged = GetParam().logged;
  if (logged.empty()) {
    EXPECT_EQ(Log(), "");
  } else {
    EXPECT_NE(Log().find(logged), std::string::npos) << Log();
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, LeftoverJournalTest, testing::ValuesIn(kLeftovers),
                         [](const testing::TestParamInfo<Leftover>& info) { return info.param.name; });

// Child side of the kill test: counts up from what the file holds, reporting each acknowledged
// value, in frames of a few values each synced at the frame's end as the game's are.
[[noreturn]] void CountUntilKilled(const fs::path& file, int reportFd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  try {
    KeyValueStore store(file);
    for (int value = store.GetInt("COUNTER") + 1;; ++value) {
      store.SetInt("COUNTER", value);
      if (write(reportFd, &value, sizeof value) != sizeof value) _exit(1);
      if (value % 3 == 0) store.Sync();
    }
  } catch (...) {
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
