#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// Durable store of 32-bit integers kept in one small JSON file:
//   {"version": 1, "values": {"COIN": 120, "INDEX_LEVEL": 3}}
// Every change rewrites the whole file through a temporary file, fsync and rename, so a crash at
// any moment leaves either the old or the new file, never a torn one.
//
// A file that cannot be read or fails validation is moved aside to "<name>.damaged-<UTC time>"
// (a fresh suffix when that name is taken), a warning is logged and the store starts empty. A
// missing file is a fresh install. One store per file and main thread only: nothing is locked.
class KeyValueStore {
 public:
  // Creates the folder of `file` when missing. Throws std::filesystem::filesystem_error when the
  // folder cannot be created or a damaged file cannot be moved aside (going on would overwrite it).
  explicit KeyValueStore(std::filesystem::path file);
  const std::filesystem::path& File() const { return file_; }
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  KeyValueStore(KeyValueStore&&) = default;
  KeyValueStore& operator=(KeyValueStore&&) = default;

  int GetInt(std::string_view key, int fallback = 0) const;
  bool HasKey(std::string_view key) const;

  // Both return only once the change is on disk. On failure they throw (std::system_error for
  // I/O, std::invalid_argument for a key that is not valid UTF-8) and the store keeps its
  // previous contents, in memory and on disk.
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);

  // Called after each SetInt has been made durable.
  std::function<void(std::string_view key, int value)> OnWrite;

 private:
  using Values = std::map<std::string, int, std::less<>>;

  void Load();
  void Commit(Values next);

  std::filesystem::path file_;
  Values values_;
};

}  // namespace eng
