/*
 * Builds and reads the journal's text without touching any file. Line puts a checksum after each
 * change, and Parse passes each complete, non-empty line to ParseLine, which recomputes it before
 * reading the key or value. A bad line is counted and skipped, so the changes after it still load.
 */
#include "engine/store/Journal.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/store/Crc32.h"

namespace eng::journal {

namespace {

constexpr std::string_view kMagic = "kvjournal 1 ";

// One change line without its newline; nothing when it fails its check or its format.
std::optional<Change> ParseLine(std::string_view line) {
  constexpr size_t kCheck = 9;  // " " and eight hex digits
  // At least 11 characters, so the body has two or more and body[0] and body[1] below exist.
  if (line.size() < 2 + kCheck || line[line.size() - kCheck] != ' ') return std::nullopt;
  const std::string_view body = line.substr(0, line.size() - kCheck);
  if (Crc32Hex(body) != line.substr(line.size() - kCheck + 1)) return std::nullopt;
  if ((body[0] != 'S' && body[0] != 'D') || body[1] != ' ') return std::nullopt;
  std::string_view keyText = body.substr(2);
  Change change;
  if (body[0] == 'S') {
    // The last space, since a quoted key may hold spaces itself: "A B" 5 splits into "A B" and 5.
    const size_t space = keyText.rfind(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view number = keyText.substr(space + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Refuses numbers that overflow an int and trailing text, as in 12x.
    if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
    change.value = value;
    keyText = keyText.substr(0, space);
  }
  // With exceptions off, bad JSON gives a discarded value, which is no string and is refused
  // below.
  const nlohmann::json key = nlohmann::json::parse(keyText, nullptr, false);
  if (!key.is_string()) return std::nullopt;
  change.key = key.get<std::string>();
  return change;
}

}  // namespace

std::string Header(std::string_view base) {
  std::string text(kMagic);
  text += base;
  text += '\n';
  return text;
}

std::string Line(std::string_view key, std::optional<int> value) {
  std::string body;
  try {
    // Dumping escapes a newline inside the key, so a change stays on one line.
    body = (value ? "S " : "D ") + nlohmann::json(key).dump();
  } catch (const nlohmann::json::type_error&) {
    throw std::invalid_argument("key-value store: keys must be valid UTF-8");
  }
  if (value) body += ' ' + std::to_string(*value);
  return body + ' ' + Crc32Hex(body) + '\n';
}

std::optional<Contents> Parse(std::string_view text) {
  const size_t headerEnd = text.find('\n');
  // Tested before the magic, so a header cut short counts as no journal rather than a foreign
  // file.
  if (headerEnd == std::string_view::npos) return std::nullopt;
  if (!text.starts_with(kMagic))
    throw std::runtime_error("not a journal (its first line is no \"kvjournal 1 ...\")");
  Contents contents;
  contents.base = std::string(text.substr(kMagic.size(), headerEnd - kMagic.size()));
  for (size_t at = headerEnd + 1; at < text.size();) {
    const size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      contents.torn = true;
      break;
    }
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    if (auto change = ParseLine(line)) {
      contents.changes.push_back(std::move(*change));
    } else {
      ++contents.damaged;
    }
  }
  return contents;
}

}  // namespace eng::journal
