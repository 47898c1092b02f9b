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
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) ThrowErrno("cannot close", path);
  }

 private:
  int fd_;
};

std::string ReadFile(const fs::path& path) {
  Fd fd(path, O_RDONLY);
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) return text;
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot read", path);
    }
    text.append(buffer, static_cast<size_t>(n));
  }
}

void WriteAll(const Fd& fd, std::string_view text, const fs::path& path) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd.get(), text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot write", path);
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Temporary file, fsync, rename over the old file, fsync the folder so the rename itself persists.
void WriteDurably(const fs::path& file, std::string_view text) {
  fs::path temp = file;
  temp += ".tmp";
  Fd out(temp, O_WRONLY | O_CREAT | O_TRUNC);
  WriteAll(out, text, temp);
  if (::fsync(out.get()) != 0) ThrowErrno("cannot fsync", temp);
  out.Close(temp);
  if (::rename(temp.c_str(), file.c_str()) != 0) ThrowErrno("cannot rename over", file);
  const fs::path folder = FolderOf(file);
  Fd dir(folder, O_RDONLY | O_DIRECTORY);
  if (::fsync(dir.get()) != 0) ThrowErrno("cannot fsync", folder);
}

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
  const bool inRange = value.is_number_unsigned()
                           ? value.get<uint64_t>() <= static_cast<uint64_t>(kMax)
                           : value.get<int64_t>() >= kMin && value.get<int64_t>() <= kMax;
  if (!inRange) throw DamagedFile(where + ": outside the 32-bit range");
  return value.get<int>();
}

Values ParseValues(const std::string& text) {
  const json doc = json::parse(text);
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
  return result;
}

Values ReadValues(const fs::path& file) {
  std::error_code ec;
  // A folder, a device or a dangling link in its place is damage (and a pipe would block a read).
  if (!fs::is_regular_file(fs::status(file, ec))) throw DamagedFile("not a regular file");
  try {
    return ParseValues(ReadFile(file));
  } catch (const json::exception& e) {
    throw DamagedFile(e.what());
  } catch (const std::system_error& e) {
    throw UnreadableFile(e.what());
  }
}

std::string Serialize(const Values& values) {
  // Ordered so the version leads the file for a human reader.
  nlohmann::ordered_json doc = {{"version", kFormatVersion}, {"values", nlohmann::ordered_json::object()}};
  for (const auto& [key, value] : values) doc["values"][key] = value;
  try {
    return doc.dump(2) + "\n";
  } catch (const json::type_error&) {
    throw std::invalid_argument("key-value store: keys must be valid UTF-8");
  }
}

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
  for (int n = 1; fs::exists(fs::symlink_status(backup)); ++n) {
    backup = base;
    backup += "-" + std::to_string(n);
  }
  fs::rename(file, backup);
  return backup;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (ec) spdlog::warn("key-value store {}: cannot create its folder: {}", file_.string(), ec.message());
  // A temporary file is only ever left by a write that was cut off; the real file is intact.
  fs::path temp = file_;
  temp += ".tmp";
  if (fs::exists(fs::symlink_status(temp, ec)) && !fs::remove(temp, ec))
    spdlog::warn("key-value store {}: cannot remove the leftover {}: {}", file_.string(), temp.string(), ec.message());
  Load();
}

void KeyValueStore::Load() {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file_, ec))) return;
  try {
    values_ = ReadValues(file_);
    return;
  } catch (const UnreadableFile& e) {
    // The file may well be fine (permissions, a passing I/O error): keep it for a later run.
    keepFile_ = true;
    spdlog::warn("key-value store {}: {}; playing on with defaults, the file is left as it is and not written",
                 file_.string(), e.what());
    return;
  } catch (const DamagedFile& e) {
    try {
      const fs::path backup = MoveAside(file_);
      spdlog::warn("key-value store {}: {}; starting from defaults, damaged copy kept as {}", file_.string(),
                   e.what(), backup.string());
    } catch (const fs::filesystem_error& moveError) {
      keepFile_ = true;
      spdlog::warn("key-value store {}: {}; it cannot be moved aside ({}), so it is left as it is and not written",
                   file_.string(), e.what(), moveError.code().message());
    }
  }
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::SetInt(std::string_view key, int value) {
  Values next = values_;
  next.insert_or_assign(std::string(key), value);
  Commit(std::move(next));
  if (OnWrite) OnWrite(key, value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  Values next = values_;
  next.erase(it->first);
  Commit(std::move(next));
}

void KeyValueStore::Flush() {
  if (unsaved_) Save(Serialize(values_));
}

void KeyValueStore::Commit(Values next) {
  const std::string text = Serialize(next);  // throws before anything changes
  values_ = std::move(next);
  unsaved_ = true;
  Save(text);
}

void KeyValueStore::Save(const std::string& text) {
  if (keepFile_) return;
  try {
    WriteDurably(file_, text);
  } catch (const std::system_error& e) {
    // Every write holds all values, so the next one that succeeds saves what this one could not.
    if (!failing_) spdlog::warn("key-value store {}: {}; playing on, the next write tries again", file_.string(), e.what());
    failing_ = true;
    return;
  }
  if (failing_) spdlog::info("key-value store {}: saved again", file_.string());
  failing_ = false;
  unsaved_ = false;
#ifdef __EMSCRIPTEN__
  // On a page the folder is an in-memory copy of IndexedDB, which the page saves when asked.
  EM_ASM({ if (Module['persistSaves']) Module['persistSaves'](); });
#endif
}

}  // namespace eng
