#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

// Durable store of 32-bit integers kept in one small JSON file:
//   {"version": 1, "values": {"COIN": 120, "INDEX_LEVEL": 3}, "crc32": "1c291ca3"}
// Every change rewrites the whole file through a temporary file and a rename, so a crash at any
// moment leaves either the old or the new file, never a torn one. "crc32" covers the values, so a
// flipped bit is found rather than read as a changed key or value; a file without it (written
// before it existed) is read as it is.
//
// A change is acknowledged when SetInt returns (and OnWrite reports it saved): the new file is then
// in the system's hands, and a killed process (kill -9, a crash) loses nothing acknowledged. What
// makes it outlast a power cut, the fsync of the file and of its folder, is batched: Sync() does
// it once for every change since the last, and the owner calls it at the end of each frame and
// before the program ends (StoreSystem, the runner), so a power cut loses at most the changes of
// the frame in progress. The file as it was at the last Sync is kept as "<name>.bak": a file the
// disk is known to hold whole, should the newer one be found damaged.
//
// A file that fails validation (a bad check, over 1 MiB, nested deeper than the format, not a
// regular file) is moved aside to "<name>.damaged-<UTC time>" (a fresh suffix when that name is
// taken), a warning is logged and the store starts from "<name>.bak" when that one passes (saving
// it as the file at once), else empty. A regular file that cannot be read (permissions, I/O error) is left as it is:
// the store starts empty, warns, and never writes over it. A missing file is a fresh install; a
// leftover "<name>.tmp" from a cut-off write is removed. A write that fails (read-only folder,
// full disk) logs a warning and keeps the values in memory; every write holds all values, so the
// next one that succeeds saves them. A Sync that fails (an I/O error on write-back) warns too, and
// the changes after it report themselves unsaved until a Sync succeeds. One store per file and
// main thread only; another process on the same folder is kept out by a FolderLock its owner takes.
class KeyValueStore {
 public:
  // Creates the folder of `file` when missing. Never throws for I/O: what cannot be done is logged.
  explicit KeyValueStore(std::filesystem::path file);
  const std::filesystem::path& File() const { return file_; }
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  // Syncs what is not yet synced: a program that ends by unwinding keeps its last frame too.
  ~KeyValueStore();

  int GetInt(std::string_view key, int fallback = 0) const;
  bool HasKey(std::string_view key) const;

  // Both change the values in memory and return once the file holds them, or once a failed write
  // has been logged. A key that is not valid UTF-8 throws std::invalid_argument and changes nothing.
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);

  // Makes the changes since the last Sync outlast a power cut (no-op when there are none).
  void Sync();
  // Tries again to write values that an earlier write could not, then syncs (at the end of a run).
  void Flush();

  // Called after each SetInt: `saved` once the file holds the value (acknowledged, as above), false
  // when its write failed or the last Sync did.
  std::function<void(std::string_view key, int value, bool saved)> OnWrite;

 private:
  using Values = std::map<std::string, int, std::less<>>;

  void Load();
  void Commit(Values next);
  void Save(const std::string& text);
  // For what weakens the safety net but loses no write (no previous copy, no folder fsync).
  void WarnOnce(const std::string& what);

  std::filesystem::path file_;
  std::filesystem::path previous_;  // the file as it was before the last write
  Values values_;
  bool unsaved_ = false;   // values_ holds changes the file does not
  bool unsynced_ = false;  // the file has been replaced since the last Sync
  bool failing_ = false;   // the last write failed (warned once until one succeeds)
  bool syncFailing_ = false;  // the last Sync failed (warned once until one succeeds)
  bool keepFile_ = false;  // a file we could not read or move aside: never overwritten
  bool warned_ = false;    // WarnOnce has spoken
};

}  // namespace eng
