#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::journal {

// The changes a store made since its file was last written, one line each, appended as they are
// made so that a killed process loses none of them. The first line names the file the journal
// extends by that file's check (the crc32 of its values), or "none" when there was no file:
//   kvjournal 1 1c291ca3
//   S "COIN" 120 5d2f0a11
//   D "OLD_KEY" 0b9e77c2
// Each change ends with the CRC-32 of the text before its last space, so a line cut short or
// damaged is found rather than read as another key or value. Blank lines carry nothing.
inline constexpr std::string_view kNoFile = "none";

std::string Header(std::string_view base);
// A value set, or with no value a key deleted. Throws std::invalid_argument for a key that is not
// valid UTF-8.
std::string Line(std::string_view key, std::optional<int> value);

struct Change {
  std::string key;
  std::optional<int> value;  // none: deleted
};

struct Contents {
  std::string base;
  std::vector<Change> changes;  // in the order they were made
  int damaged = 0;              // lines that failed their check or their format, skipped
  bool torn = false;            // the last line was cut short (no newline), skipped
};

// Nothing when the first line is not whole: the first write was cut off (a kill between creating the
// journal and writing it leaves it empty), so it holds no change. Throws std::runtime_error when
// the first line is whole but no journal's.
std::optional<Contents> Parse(std::string_view text);

}  // namespace eng::journal
