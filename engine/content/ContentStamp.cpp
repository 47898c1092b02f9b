#include "engine/content/ContentStamp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace eng {

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// Eight bytes a step: a start-up pays for this on every run.
uint64_t Mix(uint64_t h, const char* data, size_t size) {
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, data + i, 8);
    h = ((h << 5 | h >> 59) ^ word) * kMultiplier;
  }
  uint64_t tail = size;
  std::memcpy(&tail, data + i, size - i);
  return ((h << 5 | h >> 59) ^ tail ^ (static_cast<uint64_t>(size) << 56)) * kMultiplier;
}

struct Listed {
  std::string name;  // from the root, '/' between folders
  int64_t size = -1, time = -1;  // -1: not a regular file, or not readable
};

bool IsJsonName(std::string_view name) { return name.size() > 5 && name.ends_with(".json"); }

// Every .json entry below the folder open as `folderFd` (which it closes), and its size and time
// when `withFacts`: through the folder's descriptor, one fstatat a file. Paths and two stats a
// file through std::filesystem were most of a start with a large content folder. Folders reached
// through links are not entered. False when a folder cannot be read.
bool Walk(int folderFd, const std::string& prefix, bool withFacts, std::vector<Listed>& out) {
  DIR* folder = fdopendir(folderFd);
  if (!folder) {
    close(folderFd);
    return false;
  }
  const int fd = dirfd(folder);
  bool complete = true;
  while (const dirent* e = readdir(folder)) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    const bool isFolder = e->d_type == DT_DIR || (e->d_type == DT_UNKNOWN &&
                                                  fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                                                  S_ISDIR(st.st_mode));
    if (IsJsonName(name)) {
      Listed& l = out.emplace_back(Listed{prefix + e->d_name});
      if (withFacts && fstatat(fd, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) {
        l.size = st.st_size;
        l.time = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
      }
    }
    if (isFolder) {
      const int sub = openat(fd, e->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      complete = (sub >= 0 && Walk(sub, prefix + e->d_name + "/", withFacts, out)) && complete;
    }
  }
  closedir(folder);
  return complete;
}

// Sorted as plain strings, the order both fingerprints take the files in; `complete` is false
// when a folder below the root could not be read. No root: no files.
std::vector<Listed> JsonFiles(const fs::path& root, bool withFacts, bool& complete) {
  std::vector<Listed> files;
  const int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  complete = fd < 0 || Walk(fd, "", withFacts, files);
  std::sort(files.begin(), files.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
  return files;
}

}  // namespace

uint64_t HashContentFiles(const fs::path& root) {
  uint64_t h = 0;
  std::string bytes;
  bool complete = true;
  for (const Listed& file : JsonFiles(root, false, complete)) {
    const std::string& name = file.name;
    h = Mix(h, name.data(), name.size());
    std::ifstream in(root / name, std::ios::binary | std::ios::ate);
    bytes.resize(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    h = Mix(h, bytes.data(), bytes.size());
  }
  return h;
}

std::optional<uint64_t> HashContentListing(const fs::path& root) {
  bool complete = true;
  const auto files = JsonFiles(root, true, complete);
  if (!complete) return std::nullopt;
  uint64_t h = 0;
  for (const Listed& file : files) {
    if (file.size < 0) return std::nullopt;
    const int64_t facts[2] = {file.size, file.time};
    h = Mix(h, file.name.data(), file.name.size());
    h = Mix(h, reinterpret_cast<const char*>(facts), sizeof facts);
  }
  return h;
}

std::string ContentStamp::Text() const {
  return std::to_string(listing) + " " + std::to_string(contents) + " " + program + "\n";
}

std::optional<ContentStamp> ContentStamp::Parse(std::string_view text) {
  ContentStamp s;
  for (uint64_t* field : {&s.listing, &s.contents}) {
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), *field);
    if (err != std::errc() || end == text.data() + text.size() || *end != ' ') return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()) + 1);
  }
  if (text.empty() || text.back() != '\n') return std::nullopt;
  s.program = text.substr(0, text.size() - 1);
  return s;
}

}  // namespace eng
