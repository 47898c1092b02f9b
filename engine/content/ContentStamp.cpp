#include "engine/content/ContentStamp.h"

#include <algorithm>
#include <cstring>
#include <fstream>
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

}  // namespace

uint64_t HashContentFiles(const fs::path& root) {
  // Sorted as plain strings: comparing paths goes part by part and cost more than the hashing.
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->path().extension() == ".json") names.push_back(it->path().lexically_relative(root).generic_string());
  std::sort(names.begin(), names.end());
  uint64_t h = 0;
  std::string bytes;
  for (const std::string& name : names) {
    h = Mix(h, name.data(), name.size());
    std::ifstream in(root / name, std::ios::binary | std::ios::ate);
    bytes.resize(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    h = Mix(h, bytes.data(), bytes.size());
  }
  return h;
}

std::string ContentStamp(const fs::path& root, const std::string& programId) {
  return std::to_string(HashContentFiles(root)) + " " + programId + "\n";
}

}  // namespace eng
