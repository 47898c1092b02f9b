/*
 * Maps a font file into memory, or reads it into a vector when mapping is unavailable or fails.
 * Either way data_ and size_ describe the bytes, and mapped_ tells the destructor whether there is
 * a mapping to release.
 */
#include "engine/draw/FontBytes.h"

#include <fstream>
#include <stdexcept>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace eng {

FontBytes::FontBytes(const std::filesystem::path& file) {
#ifndef __EMSCRIPTEN__
  if (const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    struct stat st;
    // mmap refuses a zero length, so an empty file goes on to the stream path, which throws.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
      void* at = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (at != MAP_FAILED) {
        data_ = static_cast<const char*>(at);
        size_ = static_cast<size_t>(st.st_size);
        mapped_ = true;
      }
    }
    // A mapping outlives its descriptor.
    close(fd);
    if (mapped_) return;
  }
#endif
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  read_.resize(in ? static_cast<size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(read_.data(), static_cast<std::streamsize>(read_.size()));
  if (!in || read_.empty()) throw std::runtime_error("cannot read font file " + file.string());
  data_ = read_.data();
  size_ = read_.size();
}

FontBytes::~FontBytes() {
#ifndef __EMSCRIPTEN__
  if (mapped_) munmap(const_cast<char*>(data_), size_);
#endif
}

}  // namespace eng
