#include "engine/store/KeyValueStore.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/store/Crc32.h"
#include "engine/store/Journal.h"
#include "engine/store/SmallFile.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The same type as KeyValueStore::Values.
using Values = std::map<std::string, int, std::less<>>;

constexpr int kFormatVersion = 1;
// The game keeps eight values (a few hundred bytes); far larger files are damage, and reading
// them whole could exhaust a phone's memory.
constexpr size_t kMaxFileBytes = size_t{1} << 20;
// The format nests two deep (the file, its values).
constexpr int kMaxDepth = 8;

// Why a store file could not be used; the message ends up in the warning.
class DamagedFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that is there but could not be read: nothing says its contents are bad.
class UnreadableFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Owns one file descriptor and closes it on scope exit, which covers the paths that leave by an
// exception. Not copyable, as two owners would close the same number twice.
class Fd {
 public:
  Fd(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (fd_ < 0) ThrowErrno("cannot open", path);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Close reports the error that a write-back failure may only surface here.
  void Close(const fs::path& path) {
    // Given up before closing, so the destructor does not close the number again when this throws.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) ThrowErrno("cannot close", path);
  }

 private:
  int fd_;
};

void WriteAll(const Fd& fd, std::string_view text, const fs::path& path) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd.get(), text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot write", path);
    }
    // write may accept only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<size_t>(n));
  }
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

void WriteSynced(const fs::path& path, std::string_view text) {
  Fd out(path, O_WRONLY | O_CREAT | O_TRUNC);
  WriteAll(out, text, path);
  if (::fsync(out.get()) != 0) ThrowErrno("cannot fsync", path);
  out.Close(path);
}

// The file about to be replaced stays as `previous`: a second name for it, or a copy where the
// file system has no hard links (a browser's). Nothing to keep before the first write.
void KeepPrevious(const fs::path& file, const fs::path& previous) {
  fs::path temp = previous;
  temp += ".tmp";
  ::unlink(temp.c_str());
  if (::link(file.c_str(), temp.c_str()) != 0) {
    if (errno == ENOENT) return;
    if (errno != EMLINK && errno != EPERM && errno != ENOTSUP && errno != ENOSYS && errno != EXDEV)
      ThrowErrno("cannot link", temp);
    WriteSynced(temp, ReadSmallFile(file, kMaxFileBytes));
  }
  if (::rename(temp.c_str(), previous.c_str()) != 0) ThrowErrno("cannot rename over", previous);
}

// Temporary file, synced, then a rename over the old file: a crash or a power cut at any moment
// leaves the old file or the new one, whole.
void WriteReplacing(const fs::path& file, std::string_view text) {
  fs::path temp = file;
  temp += ".tmp";
  WriteSynced(temp, text);
  if (::rename(temp.c_str(), file.c_str()) != 0) ThrowErrno("cannot rename over", file);
}

// So that the renames and the journal's removal persist. A folder that may not be read (mode 300) cannot be
// opened for it, yet the writes have landed: that costs durability across a power cut, not a write.
void SyncFolder(const fs::path& file) {
  const fs::path folder = FolderOf(file);
  Fd dir(folder, O_RDONLY | O_DIRECTORY);
  if (::fsync(dir.get()) != 0) ThrowErrno("cannot fsync", folder);
}

// Escapes a key for use in a JSON pointer: a/b~c becomes a~1b~0c. Going character by character
// keeps the ~ of an inserted escape from being escaped again.
std::string PointerToken(const std::string& key) {
  std::string token;
  for (char c : key) {
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else {
      token += c;
    }
  }
  return token;
}

int ToInt32(const json& value, const std::string& key) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  const std::string where = "/values/" + PointerToken(key);
  if (!value.is_number_integer()) throw DamagedFile(where + ": not an integer");
  // The parser stores non-negative numbers as unsigned, so these are compared as uint64_t; read as
  // int64_t, a huge one could turn negative and pass. 2147483647 is accepted and 2147483648 is
  // not.
  const bool inRange = value.is_number_unsigned()
                           ? value.get<uint64_t>() <= static_cast<uint64_t>(kMax)
                           : value.get<int64_t>() >= kMin && value.get<int64_t>() <= kMax;
  if (!inRange) throw DamagedFile(where + ": outside the 32-bit range");
  return value.get<int>();
}

// One line per value in key order, as the file's check covers them.
std::string CheckedText(const Values& values) {
  std::string text;
  for (const auto& [key, value] : values) {
    text += json(key).dump();
    text += ':';
    text += std::to_string(value);
    text += '\n';
  }
  return text;
}

std::string CheckOf(const Values& values) { return Crc32Hex(CheckedText(values)); }

Values ParseValues(const std::string& text) {
  const json::parser_callback_t depthLimit = [](int depth, json::parse_event_t event, json&) {
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= kMaxDepth)
      throw DamagedFile("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return true;
  };
  const json doc = json::parse(text, depthLimit);
  if (!doc.is_object()) throw DamagedFile("top level is not an object");
  const auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer()) {
    throw DamagedFile("/version: missing or not an integer");
  }
  if (*version != kFormatVersion) {
    throw DamagedFile("/version: " + version->dump() + " is not the supported version " +
                      std::to_string(kFormatVersion));
  }
  const auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) throw DamagedFile("/values: missing or not an object");
  Values result;
  for (const auto& [key, value] : values->items()) result.emplace(key, ToInt32(value, key));
  // Files written before the check existed have none and are taken as they are.
  if (const auto check = doc.find("crc32"); check != doc.end() && (!check->is_string() || *check != CheckOf(result)))
    throw DamagedFile("/crc32: does not match the values (the file was changed or damaged)");
  return result;
}

Values ReadValues(const fs::path& file) {
  try {
    return ParseValues(ReadSmallFile(file, kMaxFileBytes));
  } catch (const json::exception& e) {
    throw DamagedFile(e.what());
  } catch (const FileRefused& e) {
    throw DamagedFile(e.what());
  } catch (const std::system_error& e) {
    // A dangling link in the file's place is damage; anything else that stops a read may pass.
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(file, ec)) && !fs::exists(fs::status(file, ec)))
      throw DamagedFile("a link to nothing");
    throw UnreadableFile(e.what());
  }
}

// Written by hand rather than through an order-keeping JSON object, whose inserts each scan the
// keys: linear in the number of values.
std::string Serialize(const Values& values) {
  std::string text = "{\n  \"version\": " + std::to_string(kFormatVersion) + ",\n  \"values\": {";
  const char* separator = "\n";
  for (const auto& [key, value] : values) {
    text += separator;
    text += "    ";
    text += json(key).dump();
    text += ": ";
    text += std::to_string(value);
    separator = ",\n";
  }
  text += values.empty() ? "}" : "\n  }";
  text += ",\n  \"crc32\": \"" + CheckOf(values) + "\"\n}\n";
  return text;
}

// Has a resolution of one second, so MoveAside must cope with equal stamps. The text takes 16
// characters and a terminator.
std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

// Moves the file to a backup name that no earlier backup holds, so no damaged copy is ever lost.
fs::path MoveAside(const fs::path& file) {
  fs::path base = file;
  base += ".damaged-" + UtcStamp();
  fs::path backup = base;
  // symlink_status looks at the link itself, so a name held by a dangling link counts as taken
  // too. The first clash tries the suffix -1, the next -2.
  for (int n = 1; fs::exists(fs::symlink_status(backup)); ++n) {
    backup = base;
    backup += "-" + std::to_string(n);
  }
  fs::rename(file, backup);
  return backup;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file)
    : file_(std::move(file)), previous_(file_), journal_(file_), fileCheck_(journal::kNoFile) {
  previous_ += ".bak";
  journal_ += ".journal";
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec) spdlog::warn("key-value store {}: cannot create its folder: {}", file_.string(), ec.message());
  // A temporary file is only ever left by a write that was cut off; the real file is intact.
  for (fs::path temp : {file_, previous_}) {
    temp += ".tmp";
    if (fs::exists(fs::symlink_status(temp, ec)) && !fs::remove(temp, ec))
      spdlog::warn("key-value store {}: cannot remove the leftover {}: {}", file_.string(), temp.string(), ec.message());
  }
  Load();
}

KeyValueStore::~KeyValueStore() {
  try {
    Sync();
  } catch (...) {  // a destructor that unwinds must not throw; Sync reports its own I/O errors
  }
  // An emptied journal goes; one the file does not hold yet stays for the next start.
  if (journalFd_ >= 0 && journalBytes_ == 0) RemoveJournal();
  CloseJournal();
}

void KeyValueStore::Load() {
  std::error_code ec;
  bool fileDamaged = false;
  if (fs::exists(fs::symlink_status(file_, ec))) {
    try {
      values_ = ReadValues(file_);
      fileCheck_ = CheckOf(values_);
    } catch (const UnreadableFile& e) {
      // The file may well be fine (permissions, a passing I/O error): keep it, and its journal,
      // for a later run.
      keepFile_ = true;
      spdlog::warn("key-value store {}: {}; playing on with defaults, the file is left as it is and not written",
                   file_.string(), e.what());
      return;
    } catch (const DamagedFile& e) {
      fs::path backup;
      try {
        backup = MoveAside(file_);
      } catch (const fs::filesystem_error& moveError) {
        keepFile_ = true;
        spdlog::warn("key-value store {}: {}; it cannot be moved aside ({}), so it is left as it is and not written",
                     file_.string(), e.what(), moveError.code().message());
        return;
      }
      fileDamaged = true;
      std::string from = "starting from defaults";
      try {
        values_ = ReadValues(previous_);
        from = "using the previous copy " + previous_.string();
      } catch (const std::runtime_error&) {
      }
      spdlog::warn("key-value store {}: {}; {}, damaged copy kept as {}", file_.string(), e.what(), from,
                   backup.string());
      // A restored copy is saved at once: the file itself is gone, and a missing file means a fresh start.
      unsaved_ = !values_.empty();
    }
  }
  ReplayJournal(fileDamaged);
  // What a killed run left in its journal goes into the file now, and the journal goes.
  Sync();
}

void KeyValueStore::ReplayJournal(bool fileDamaged) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(journal_, ec))) return;
  const auto moveAside = [this](const std::string& why) {
    try {
      spdlog::warn("key-value store {}: the journal {}; kept as {}", file_.string(), why, MoveAside(journal_).string());
    } catch (const fs::filesystem_error& e) {
      keepFile_ = true;
      spdlog::warn("key-value store {}: the journal {}; it cannot be moved aside ({}), so nothing is written",
                   file_.string(), why, e.code().message());
    }
  };
  std::string text;
  try {
    text = ReadSmallFile(journal_, kMaxFileBytes);
  } catch (const FileRefused& e) {
    return moveAside(e.what());
  } catch (const std::system_error& e) {
    if (e.code() == std::errc::no_such_file_or_directory) return moveAside("is a link to nothing");
    keepFile_ = true;  // never written over: it may hold changes a later run can read
    spdlog::warn("key-value store {}: {}; playing on with the file's values, nothing is written", file_.string(),
                 e.what());
    return;
  }
  std::optional<journal::Contents> parsed;
  try {
    parsed = journal::Parse(text);
  } catch (const std::runtime_error& e) {
    return moveAside(e.what());
  }
  // Changes that extend a file that is gone: applied to an older copy they would mix two versions.
  if (fileDamaged && parsed && !parsed->changes.empty()) return moveAside("extends the damaged file");
  if (!parsed || fileDamaged) {
    if (!text.empty())
      spdlog::debug("key-value store {}: the journal {} holds no change (cut off in its first line); removed",
                    file_.string(), journal_.string());
    fs::remove(journal_, ec);
    return;
  }
  const journal::Contents& contents = *parsed;
  // A journal is removed once the file holds its changes. One for another version of the file
  // was left by a kill or a power cut after the file's rename and before the removal: the file
  // holds it.
  if (contents.base != fileCheck_) {
    spdlog::debug("key-value store {}: the journal {} extends another version of the file; removed", file_.string(),
                  journal_.string());
    fs::remove(journal_, ec);
    return;
  }
  for (const journal::Change& change : contents.changes) {
    if (change.value) {
      values_.insert_or_assign(change.key, *change.value);
    } else {
      values_.erase(change.key);
    }
  }
  if (contents.damaged > 0)
    spdlog::warn("key-value store {}: the journal {} holds {} damaged change(s), skipped", file_.string(),
                 journal_.string(), contents.damaged);
  if (contents.torn)
    spdlog::info("key-value store {}: the journal {} ends in a change cut short, ignored", file_.string(),
                 journal_.string());
  if (contents.changes.empty()) {
    fs::remove(journal_, ec);
    return;
  }
  // Should the file not be written now, later changes extend this journal: it still holds every
  // change since the file.
  journalBytes_ = text.size();
  journalTorn_ = contents.torn;
  unsaved_ = true;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::SetInt(std::string_view key, int value) {
  std::string line = journal::Line(key, value);  // throws before anything changes
  values_.insert_or_assign(std::string(key), value);
  const bool saved = Record(key, std::move(line));
  if (OnWrite) OnWrite(key, value, saved);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  std::string line = journal::Line(key, std::nullopt);
  values_.erase(it);
  Record(key, std::move(line));
}

bool KeyValueStore::Record(std::string_view key, std::string line) {
  unsaved_ = true;
  const bool saved = Append(std::move(line), true);
  const auto it = unjournalled_.find(key);
  if (saved && it != unjournalled_.end()) unjournalled_.erase(it);
  if (!saved && it == unjournalled_.end()) unjournalled_.emplace(key);
  return saved;
}

bool KeyValueStore::Append(std::string text, bool mayWriteFile) {
  if (keepFile_) return false;
  // Bounded as the file is, so that the next start reads it whole: a full journal goes into the
  // file first (it only fills when the file's writes keep failing).
  if (mayWriteFile && journalBytes_ > 0 && journalBytes_ + text.size() + 1 > kMaxFileBytes) Sync();
  if (journalTorn_) text.insert(0, 1, '\n');  // ends whatever a failed append left
  const bool fresh = journalBytes_ == 0;
  if (fresh) text.insert(0, journal::Header(fileCheck_));
  try {
    if (journalBytes_ + text.size() > kMaxFileBytes)
      throw std::runtime_error("the journal " + journal_.string() + " is full");
    if (journalFd_ < 0) {
      // A fresh journal starts empty; one left by the last run is extended. One kept open is empty
      // whenever it is fresh.
      const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (fresh ? O_CREAT | O_TRUNC : 0);
      journalFd_ = ::open(journal_.c_str(), flags, 0644);
      if (journalFd_ < 0) ThrowErrno("cannot open", journal_);
    }
    for (std::string_view rest = text; !rest.empty();) {
      const ssize_t n = ::write(journalFd_, rest.data(), rest.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowErrno("cannot write", journal_);
      }
      rest.remove_prefix(static_cast<size_t>(n));
    }
  } catch (const std::runtime_error& e) {
    // Part of the text may have landed: the next change starts on a line of its own.
    if (!fresh) journalTorn_ = true;
    if (fresh) CloseJournal();
    if (!failing_)
      spdlog::warn("key-value store {}: {}; playing on, the next write tries again", file_.string(), e.what());
    failing_ = true;
    return false;
  }
  journalBytes_ += text.size();
  journalTorn_ = false;
  if (failing_) spdlog::info("key-value store {}: saved again", file_.string());
  failing_ = false;
  return true;
}

void KeyValueStore::Sync() {
  if (!unsaved_ || keepFile_) return;
  // The journal must hold every change since the file before the file is replaced: should a power
  // cut leave it beside the new file, replaying it there changes nothing. Changes it missed go in
  // first; without them the file waits.
  if (!unjournalled_.empty() && journalBytes_ > 0) {
    std::string text;
    for (const std::string& key : unjournalled_) {
      const auto it = values_.find(key);
      text += journal::Line(key, it == values_.end() ? std::nullopt : std::optional<int>(it->second));
    }
    if (!Append(std::move(text), false)) return;
    unjournalled_.clear();
  }
  // The previous copy is the file as of the last Sync, which the disk holds whole; a safety net:
  // without it the write still goes ahead.
  try {
    KeepPrevious(file_, previous_);
  } catch (const std::runtime_error& e) {  // an I/O error, or a file no longer fit to copy
    WarnOnce(e.what());
  }
  try {
    WriteReplacing(file_, Serialize(values_));
  } catch (const std::system_error& e) {
    // The journal keeps every change that reached it; the next Sync writes them all.
    if (!syncFailing_)
      spdlog::warn("key-value store {}: {}; the changes are kept in the journal, the next frame tries again",
                   file_.string(), e.what());
    syncFailing_ = true;
    return;
  }
  if (syncFailing_) spdlog::info("key-value store {}: written again", file_.string());
  syncFailing_ = false;
  unsaved_ = false;
  unjournalled_.clear();
  fileCheck_ = CheckOf(values_);
  // The file holds the journal's changes: it is emptied (kept open for the next frame's, and
  // removed at the end of the run). An empty journal holds nothing, at a start as here.
  if (journalFd_ >= 0 && ::ftruncate(journalFd_, 0) != 0) CloseJournal();
  if (journalFd_ < 0 && journalBytes_ > 0) RemoveJournal();
  journalBytes_ = 0;
  journalTorn_ = false;
  try {
    SyncFolder(file_);
  } catch (const std::system_error& e) {
    WarnOnce(std::string(e.what()) + " (the values are saved, the latest may not survive a power cut)");
  }
#ifdef __EMSCRIPTEN__
  // On a page the folder is an in-memory copy of IndexedDB, which the page saves when asked.
  EM_ASM({ if (Module['persistSaves']) Module['persistSaves'](); });
#endif
}

void KeyValueStore::CloseJournal() {
  if (journalFd_ >= 0) ::close(journalFd_);
  journalFd_ = -1;
}

void KeyValueStore::RemoveJournal() {
  if (::unlink(journal_.c_str()) != 0 && errno != ENOENT)
    WarnOnce("cannot remove the journal " + journal_.string() + " (the file holds its changes)");
}

void KeyValueStore::WarnOnce(const std::string& what) {
  if (warned_) return;
  warned_ = true;
  spdlog::warn("key-value store {}: {}", file_.string(), what);
}

}  // namespace eng
