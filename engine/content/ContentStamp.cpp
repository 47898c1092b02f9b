#include "engine/content/ContentStamp.h"

#include <algorithm>
#include <charconv>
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

// Sorted as plain strings: comparing paths goes part by part and cost more than the hashing.
std::vector<std::string> JsonFiles(const fs::path& root) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->path().extension() == ".json") names.push_back(it->path().lexically_relative(root).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

uint64_t HashContentFiles(const fs::path& root) {
  uint64_t h = 0;
  std::string bytes;
  for (const std::string& name : JsonFiles(root)) {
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
  uint64_t h = 0;
  for (const std::string& name : JsonFiles(root)) {
    std::error_code sizeError, timeError;
    const auto size = fs::file_size(root / name, sizeError);
    const auto time = fs::last_write_time(root / name, timeError);
    if (sizeError || timeError) return std::nullopt;
    const int64_t facts[2] = {static_cast<int64_t>(size), static_cast<int64_t>(time.time_since_epoch().count())};
    h = Mix(h, name.data(), name.size());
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
