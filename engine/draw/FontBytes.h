#pragma once
#include <cstddef>
#include <filesystem>
#include <vector>

namespace eng {

// A font file's bytes, read-only: mapped where the system maps files, so that the pages nobody
// reads take no memory (a face reads a small part of its file), else read whole. Throws
// std::runtime_error naming the file when it cannot be read or is empty.
class FontBytes {
 public:
  explicit FontBytes(const std::filesystem::path& file);
  ~FontBytes();
  FontBytes(const FontBytes&) = delete;
  FontBytes& operator=(const FontBytes&) = delete;

  const char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const char* data_ = nullptr;
  size_t size_ = 0;
  [[maybe_unused]] bool mapped_ = false;  // never, where files are not mapped (the web build)
  std::vector<char> read_;  // where the file is not mapped
};

}  // namespace eng
