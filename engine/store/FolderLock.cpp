/*
 * Takes a non-blocking exclusive lock on a file in the folder and holds its descriptor until
 * destruction. A lock held elsewhere throws, while other failures log a warning and leave fd_ at
 * -1, so the object exists without a lock.
 */
#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace eng {

FolderLock::FolderLock(const std::filesystem::path& folder) {
#ifndef __EMSCRIPTEN__  // a page's folder is its own in-memory copy: nothing to share
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / "lock";
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A file that may be read but not written can still be locked; only writing the pid then fails.
  if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    spdlog::warn("{}: cannot open {} ({}); the folder is not locked against a second run", folder.string(),
                 file.string(), std::strerror(errno));
    return;
  }
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // Kept before pread and close, which may overwrite errno.
    const int error = errno;
    char pid[32] = {};
    const ssize_t n = ::pread(fd_, pid, sizeof pid - 1, 0);
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK)
      throw FolderInUse("the data folder " + folder.string() + " is in use by another run of the game" +
                        (n > 0 ? std::string(" (pid ") + std::string(pid, static_cast<size_t>(n)) + ")" : ""));
    spdlog::warn("{}: cannot lock {} ({}); the folder is not locked against a second run", folder.string(),
                 file.string(), std::strerror(error));
    return;
  }
  // The pid only names the holder to a refused second run: failing to write it changes nothing.
  const std::string pid = std::to_string(::getpid());
  // Emptied first, or pid 99 written over 12345 would read 99345.
  const bool named = ::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) > 0;
  (void)named;
#else
  (void)folder;
#endif
}

FolderLock::~FolderLock() {
  // Closing releases the lock; the file stays behind, as its mere presence locks nothing.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace eng
