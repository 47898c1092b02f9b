#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace eng {

// Durable store of 32-bit integers kept in one small JSON file:
//   {"version": 1, "values": {"COIN": 120, "INDEX_LEVEL": 3}, "crc32": "1c291ca3"}
// "crc32" covers the values, so a flipped bit is found rather than read as a changed key or
// value; a file without it (written before it existed) is read as it is.
//
// Each change is appended at once to "<name>.journal" beside the file (one write; see Journal.h),
// and is acknowledged when that write has succeeded (OnWrite reports it saved): it is then in the
// system's hands, and a killed process (kill -9, a crash) loses nothing acknowledged. Sync()
// writes the file once for every change since the last (temporary file, fsync, rename), empties
// the journal (removed when the store ends) and fsyncs the folder; the owner calls it at the end
// of each frame and before the program ends (StoreSystem, the runner), so a power cut loses at
// most the changes of the frame in progress. A start that finds a journal replays it onto the
// file when the journal names the file's values as its base (else the file already holds it: the
// run ended between the rename and the emptying), skipping damaged or cut-off lines with a log
// line, and writes the file at once. Before the file is replaced the journal is made to hold
// every change since the file (one whose append failed is appended then, or the file waits), so
// replaying it onto the new file changes nothing. A run that ends leaves only the file and
// "<name>.bak": the file as of the Sync before, which the disk is known to hold whole, should the
// newer one be found damaged.
//
// A file that fails validation (a bad check, over 1 MiB, nested deeper than the format, not a
// regular file) is moved aside to "<name>.damaged-<UTC time>" (a fresh suffix when that name is
// taken), a warning is logged and the store starts from "<name>.bak" when that one passes (saving
// it as the file at once), else empty; a journal beside it is moved aside the same way. A regular
// file or journal that cannot be read (permissions, I/O error) is left as it is: the store plays
// on in memory, warns, and never writes over it. A missing file is a fresh install; a leftover
// "<name>.tmp" from a cut-off write is removed. A change whose append fails (read-only folder,
// full disk) logs a warning, reports itself unsaved and stays in memory; the next Sync that
// succeeds saves it. A Sync that fails warns and leaves the journal, which the next one folds in.
// One store per file and main thread only; another process on the same folder is kept out by a
// FolderLock its owner takes.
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

  // Both change the values in memory and return once the journal holds the change, or once a
  // failed append has been logged. A key that is not valid UTF-8 throws std::invalid_argument and
  // changes nothing.
  void SetInt(std::string_view key, int value);
  void DeleteKey(std::string_view key);

  // Writes the file with every change since the last Sync, so that they outlast a power cut
  // (no-op when there are none).
  void Sync();
  // At the end of a run: the same as Sync, which also saves what an earlier append could not.
  void Flush() { Sync(); }

  // Called after each SetInt: `saved` once the journal holds the value (acknowledged, as above),
  // false when its append failed.
  std::function<void(std::string_view key, int value, bool saved)> OnWrite;

 private:
  using Values = std::map<std::string, int, std::less<>>;

  void Load();
  void ReplayJournal(bool fileDamaged);
  // Marks a change made in memory and appends its line; false when the journal could not take it.
  bool Record(std::string_view key, std::string line);
  bool Append(std::string text, bool mayWriteFile);
  void CloseJournal();
  void RemoveJournal();
  // For what weakens the safety net but loses no write (no previous copy, no folder fsync).
  void WarnOnce(const std::string& what);

  std::filesystem::path file_;
  std::filesystem::path previous_;  // the file as it was before the last write
  std::filesystem::path journal_;
  Values values_;
  std::string fileCheck_;  // the check of the values the file holds, the base of a new journal
  std::set<std::string, std::less<>> unjournalled_;  // keys changed since the file, missing from the journal
  int journalFd_ = -1;
  size_t journalBytes_ = 0;  // what the journal on disk holds; 0: none of ours
  bool journalTorn_ = false;   // it may end in part of a line
  bool unsaved_ = false;       // values_ holds changes the file does not
  bool failing_ = false;       // the last append failed (warned once until one succeeds)
  bool syncFailing_ = false;   // the last file write failed (warned once until one succeeds)
  bool keepFile_ = false;      // a file or journal we could not read or move aside: never overwritten
  bool warned_ = false;        // WarnOnce has spoken
};

}  // namespace eng
