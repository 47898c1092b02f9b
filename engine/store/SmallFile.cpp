#include "engine/store/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace eng {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

struct ClosingFd {
  int fd;
  ~ClosingFd() { ::close(fd); }
};

}  // namespace

std::string ReadSmallFile(const std::filesystem::path& path, size_t maxBytes) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) ThrowErrno("cannot open", path);
  const ClosingFd closing{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) ThrowErrno("cannot stat", path);
  if (!S_ISREG(info.st_mode)) throw FileRefused("not a regular file");
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) throw FileRefused(tooLarge);
  std::string text;
  char buffer[4096];
  // The file may grow while it is read: stop one byte past the limit.
  while (text.size() <= maxBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return text;
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("cannot read", path);
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  throw FileRefused(tooLarge);
}

}  // namespace eng
