#pragma once
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace eng {

// A file that is there but is no small regular file: a FIFO (whose read would block until a
// writer comes), a device, a folder, or one larger than the reader allows.
class FileRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole text of a small file the program keeps for itself (save, window size). Never blocks
// and never reads more than `maxBytes` + 1 bytes, so neither a pipe nor a huge file in its place
// can stall or exhaust a start. Throws FileRefused as above, std::system_error when the file
// cannot be opened or read.
std::string ReadSmallFile(const std::filesystem::path& path, size_t maxBytes);

}  // namespace eng
