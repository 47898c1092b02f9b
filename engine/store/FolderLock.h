#pragma once
#include <filesystem>
#include <stdexcept>

namespace eng {

// Another process holds the folder.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps a second process off a data folder while this one lives: an exclusive flock on "lock"
// inside it, which the system drops when the process ends however it ends (kill -9 included), so
// a stale lock never keeps anyone out. The file holds the holder's pid for the message.
class FolderLock {
 public:
  // Creates the folder when missing. Throws FolderInUse naming the folder (and the holder's pid)
  // when another open lock holds it. A folder where the lock file can be neither created nor
  // opened (read-only) is not locked: a warning is logged, as nothing can be saved there anyway.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace eng
