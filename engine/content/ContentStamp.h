#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A fingerprint of a content folder: every .json file's path and bytes, in path order. Reading
// and hashing cost far less than building every template, so the full check runs only when this
// (or the program) changed since the last check that passed.
uint64_t HashContentFiles(const std::filesystem::path& root);

// Every .json file's path, size and modification time: taken without reading a file, so a start
// whose listing is as it was reads no content to know that it is unchanged. Empty when a file's
// size or time cannot be read: the listing then proves nothing.
std::optional<uint64_t> HashContentListing(const std::filesystem::path& root);

// What a passed check leaves: both fingerprints and the program's identity (a new build may read
// the same files differently). A changed listing with the same bytes (files copied anew) needs
// no check, only a new stamp.
struct ContentStamp {
  uint64_t listing = 0;
  uint64_t contents = 0;
  std::string program;

  std::string Text() const;
  // Empty for a stamp of another form (an older one, or a damaged file): the check then runs.
  static std::optional<ContentStamp> Parse(std::string_view text);
};

}  // namespace eng
