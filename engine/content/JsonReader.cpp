#include "engine/content/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

#include "engine/content/ContentError.h"

namespace eng {

namespace {

// Reads a well-formed document straight into the tree, as the library would build it. It gives
// up (false) at anything else: malformed text, a key given twice, a number a double cannot hold,
// an integer beyond 64 bits, nesting past kMaxJsonDepth, a byte-order mark. The library's parser
// then reads the file again and says what and where the fault is (or reads what is not one).
// Content is read at every start, and the library's reader, fed through the locating iterator,
// cost several times as much.
class DirectReader {
 public:
  explicit DirectReader(std::string_view text)
      : p_(text.data()), end_(text.data() + text.size()), pointDecimals_(*localeconv()->decimal_point == '.') {}

  bool Document(Json& out) {
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  bool Value(Json& out, int depth) {
    SkipSpace();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object(out, depth + 1);
      case '[': return Array(out, depth + 1);
      case '"': {
        std::string s;
        if (!String(s)) return false;
        out = std::move(s);
        return true;
      }
      case 't':
        out = true;
        return Word("true");
      case 'f':
        out = false;
        return Word("false");
      case 'n':
        out = nullptr;
        return Word("null");
      default:
        return Number(out);
    }
  }

  bool Object(Json& out, int depth) {
    if (depth > kMaxJsonDepth) return false;
    ++p_;
    out = Json::object();
    auto& object = out.get_ref<Json::object_t&>();
    SkipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    for (;;) {
      SkipSpace();
      std::string key;
      if (p_ == end_ || *p_ != '"' || !String(key)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      const auto [at, fresh] = object.try_emplace(std::move(key));
      if (!fresh || !Value(at->second, depth)) return false;
      if (!Next('}')) return false;
      if (p_[-1] == '}') return true;
    }
  }

  bool Array(Json& out, int depth) {
    if (depth > kMaxJsonDepth) return false;
    ++p_;
    out = Json::array();
    auto& array = out.get_ref<Json::array_t&>();
    SkipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    for (;;) {
      if (!Value(array.emplace_back(), depth)) return false;
      if (!Next(']')) return false;
      if (p_[-1] == ']') return true;
    }
  }

  // Past the comma or the closing bracket that follows a member.
  bool Next(char close) {
    SkipSpace();
    if (p_ == end_ || (*p_ != ',' && *p_ != close)) return false;
    ++p_;
    return true;
  }

  bool Word(std::string_view word) {
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word) return false;
    p_ += word.size();
    return true;
  }

  bool Digits() {
    const char* from = p_;
    while (p_ != end_ && *p_ >= '0' && *p_ <= '9') ++p_;
    return p_ != from;
  }

  // The library's types: an integer is unsigned unless negative; a fraction or exponent makes a double.
  bool Number(Json& out) {
    const char* from = p_;
    if (*p_ == '-') ++p_;
    if (p_ == end_) return false;
    if (*p_ == '0')
      ++p_;
    else if (!Digits())
      return false;
    bool real = false;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (!Digits()) return false;
      real = true;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (!Digits()) return false;
      real = true;
    }
    if (real) {
      // strtod, as the library reads them (not every standard library has from_chars for
      // doubles), in the "C" locale's notation only.
      char token[64];
      const auto size = static_cast<size_t>(p_ - from);
      if (size >= sizeof token || !pointDecimals_) return false;
      std::memcpy(token, from, size);
      token[size] = '\0';
      char* end = nullptr;
      const double v = std::strtod(token, &end);
      if (end != token + size || !std::isfinite(v)) return false;
      out = v;
    } else if (*from == '-') {
      Json::number_integer_t v = 0;
      const auto [end, error] = std::from_chars(from, p_, v);
      if (error != std::errc() || end != p_) return false;
      out = v;
    } else {
      Json::number_unsigned_t v = 0;
      const auto [end, error] = std::from_chars(from, p_, v);
      if (error != std::errc() || end != p_) return false;
      out = v;
    }
    return true;
  }

  bool String(std::string& out) {
    ++p_;
    for (;;) {
      const char* from = p_;
      while (p_ != end_ && Plain(*p_)) ++p_;
      out.append(from, p_);
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape(out)) return false;
      } else if (const int n = Utf8Length(); n > 0) {
        out.append(p_, static_cast<size_t>(n));
        p_ += n;
      } else {
        return false;
      }
    }
  }

  static bool Plain(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
  }

  // The length of the well-formed UTF-8 sequence at p_, 0 for a malformed one.
  int Utf8Length() const {
    const auto byte = [&](ptrdiff_t i) { return i < end_ - p_ ? static_cast<unsigned char>(p_[i]) : 0u; };
    const unsigned lead = byte(0);
    const auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    if (in(lead, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (in(lead, 0xE0, 0xEF)) {
      const unsigned lo = lead == 0xE0 ? 0xA0 : 0x80, hi = lead == 0xED ? 0x9F : 0xBF;
      return in(byte(1), lo, hi) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(lead, 0xF0, 0xF4)) {
      const unsigned lo = lead == 0xF0 ? 0x90 : 0x80, hi = lead == 0xF4 ? 0x8F : 0xBF;
      return in(byte(1), lo, hi) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
  }

  bool Escape(std::string& out) {
    ++p_;
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': case '\\': case '/': out += c; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    uint32_t code = 0;
    if (!Hex4(code) || (code >= 0xDC00 && code <= 0xDFFF)) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      uint32_t low = 0;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
  }

  bool Hex4(uint32_t& code) {
    if (end_ - p_ < 4) return false;
    const auto [end, error] = std::from_chars(p_, p_ + 4, code, 16);
    if (error != std::errc() || end != p_ + 4) return false;
    p_ += 4;
    return true;
  }

  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  const char* p_;
  const char* end_;
  bool pointDecimals_;  // strtod reads "1.5" as the library does
};

// Hands the text to the parser one character at a time and leaves behind how far it got, which
// the parser itself does not tell its handler (a key's line, for a key given twice).
class TrackedIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedIterator(const char* at, const char** reached) : at_(at), reached_(reached) {}
  reference operator*() const { return *at_; }
  TrackedIterator& operator++() {
    *reached_ = ++at_;
    return *this;
  }
  TrackedIterator operator++(int) {
    TrackedIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackedIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** reached_;
};

// The library's own document builder, plus the place in the document for error messages.
class LocatingSax {
 public:
  LocatingSax(Json& root, const std::string& file, std::string_view text, const char* const& reached)
      : dom_(root), file_(file), text_(text), reached_(reached) {}

  bool null() { return Scalar() && dom_.null(); }
  bool boolean(bool v) { return Scalar() && dom_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return Scalar() && dom_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Scalar() && dom_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return Scalar() && dom_.number_float(v, s); }
  bool string(Json::string_t& v) { return Scalar() && dom_.string(v); }
  bool binary(Json::binary_t& v) { return Scalar() && dom_.binary(v); }
  bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
  bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
  bool end_object() { return Close() && dom_.end_object(); }
  bool end_array() { return Close() && dom_.end_array(); }
  bool key(Json::string_t& k) {
    Level& level = levels_.back();
    level.key = k;
    level.inValue = true;
    // The document keeps one value per key; the other would vanish without a word.
    const size_t offset = static_cast<size_t>(reached_ - text_.data());
    if (const auto [at, fresh] = level.offsets.emplace(k, offset); !fresh)
      throw ContentError(file_, Pointer(false), "key '" + k + "' given twice, on line " +
                                                    std::to_string(LineAt(at->second)) + " and on line " +
                                                    std::to_string(LineAt(offset)));
    return dom_.key(k);
  }

  template <class Exception>
  bool parse_error(std::size_t, const std::string& token, const Exception& e) {
    // 406: a number the lexer read but a double cannot hold (1e400).
    if (e.id == 406) throw ContentError(file_, Pointer(true), "number out of range: " + token);
    throw ContentError(file_, Pointer(true), e.what());
  }

 private:
  struct Level {
    bool array = false;
    size_t count = 0;  // elements begun so far (arrays)
    std::string key;   // the last key read (objects)
    bool inValue = false;  // that key's value is not yet complete
    std::map<std::string, size_t, std::less<>> offsets;  // where each key read ends (objects)
  };

  size_t LineAt(size_t offset) const {
    return 1 + static_cast<size_t>(std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
  }

  bool Value() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().count;
    return true;
  }
  bool Scalar() {
    Value();
    Done();
    return true;
  }
  void Done() {
    if (!levels_.empty()) levels_.back().inValue = false;
  }
  bool Open(bool array) {
    Value();
    if (levels_.size() >= static_cast<size_t>(kMaxJsonDepth))
      throw ContentError(file_, Pointer(false), "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    Level level;
    level.array = array;
    levels_.push_back(std::move(level));
    return true;
  }
  bool Close() {
    levels_.pop_back();
    Done();
    return true;
  }
  // Where the parser stands; `pending`: the innermost array's next element, not yet begun.
  std::string Pointer(bool pending) const {
    std::string out;
    for (size_t i = 0; i < levels_.size(); ++i) {
      const Level& l = levels_[i];
      const bool innermost = i + 1 == levels_.size();
      if (!l.array) {
        if (!innermost || l.inValue) AppendPointerToken(out, l.key);
      } else {
        const size_t at = pending && innermost ? l.count : l.count - 1;
        if (pending || l.count > 0) out += "/" + std::to_string(at);
      }
    }
    return out;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  const std::string& file_;
  std::string_view text_;
  const char* const& reached_;
  std::vector<Level> levels_;
};

}  // namespace

Json ParseContentJson(std::string_view text, const std::string& file) {
  Json root;
  if (DirectReader(text).Document(root)) return root;
  root = Json();
  const char* reached = text.data();
  LocatingSax sax(root, file, text, reached);
  Json::sax_parse(TrackedIterator(text.data(), &reached), TrackedIterator(text.data() + text.size(), &reached), &sax);
  return root;
}

}  // namespace eng
