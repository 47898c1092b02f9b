/*
 * Parses JSON text in one recursive pass, building the tree in place and giving up with false at
 * the first thing it does not accept. Document starts Value, which picks a reader by the first
 * byte; Object and Array call Value again for their members. The readers share the cursor p_,
 * which only moves forward, never beyond end_, and on success stands just past what was read.
 * After a false, `out` may hold a half-built tree.
 */
#include "engine/content/WellFormedJson.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/content/JsonReader.h"

// Whether doubles are read by from_chars (else by strtod, in the "C" locale's notation only).
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define BA_DOUBLES_FROM_CHARS 1
#else
#define BA_DOUBLES_FROM_CHARS 0
#endif

namespace eng {

namespace {

class DirectReader {
 public:
#if BA_DOUBLES_FROM_CHARS
  explicit DirectReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}
#else
  explicit DirectReader(std::string_view text)
      : p_(text.data()), end_(text.data() + text.size()), pointDecimals_(*localeconv()->decimal_point == '.') {}
#endif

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
      // Number refuses a byte that is neither a minus sign nor a digit, which is also how the
      // bracket after a trailing comma fails in [1,].
      default:
        return Number(out);
    }
  }

  bool Object(Json& out, int depth) {
    // The outermost container has depth 1, so kMaxJsonDepth levels pass and one more fails; this
    // bounds the recursion and with it the stack.
    if (depth > kMaxJsonDepth) return false;
    ++p_;
    out = Json::object();
    auto& object = out.get_ref<Json::object_t&>();
    SkipSpace();
    // Only here may the brace come without a member; after a comma the loop demands a key, so
    // {"a":1,} fails.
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
      // The key goes in before its value is read, so a repeated key fails without its second value
      // being parsed.
      const auto [at, fresh] = object.try_emplace(std::move(key));
      if (!fresh || !Value(at->second, depth)) return false;
      if (!Next('}')) return false;
      // Next has just moved past one byte, so p_[-1] tells which of the two it was.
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
      // The element is filled in place: nested values grow only their own containers, so this
      // reference holds until Value returns.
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
    // A leading zero ends the integer part: in 012 the number is 0, and the caller then refuses
    // the 1.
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
    // The scan has settled the grammar; the conversion must consume exactly from..p_ and may still
    // fail on range.
    if (real) {
#if BA_DOUBLES_FROM_CHARS
      // Correctly rounded, as the library's strtod is: the same double, several times faster.
      double v = 0;
      const auto [end, error] = std::from_chars(from, p_, v);
      if (error != std::errc() || end != p_ || !std::isfinite(v)) return false;
      out = v;
#else
      // strtod, as the library reads them.
      char token[64];
      // strtod needs a terminated string, which a view does not promise, hence the copy: up to 63
      // characters fit beside the terminator. Under a locale with another decimal point it would
      // stop at the '.'.
      const auto size = static_cast<size_t>(p_ - from);
      if (size >= sizeof token || !pointDecimals_) return false;
      std::memcpy(token, from, size);
      token[size] = '\0';
      char* end = nullptr;
      const double v = std::strtod(token, &end);
      if (end != token + size || !std::isfinite(v)) return false;
      out = v;
#endif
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

  // Expects p_ at the opening quote and leaves it past the closing one. Runs of plain ASCII are
  // appended in one go; the loop body deals with the byte that ended the run.
  bool String(std::string& out) {
    ++p_;
    for (;;) {
      const char* from = p_;
      while (p_ != end_ && Plain(*p_)) ++p_;
      out.append(from, p_);
      if (p_ == end_) return false;
      // Where char is signed, a byte such as 0xC3 is negative and without the cast would pass for
      // a control character below 0x20.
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
    // Positions past the end read as 0, which no continuation range contains, so a sequence cut
    // short counts as malformed.
    const auto byte = [&](ptrdiff_t i) { return i < end_ - p_ ? static_cast<unsigned char>(p_[i]) : 0u; };
    const unsigned lead = byte(0);
    const auto in = [](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    if (in(lead, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (in(lead, 0xE0, 0xEF)) {
      // The second byte's range narrows for two leads: after 0xE0 it starts at 0xA0, shutting out
      // overlong forms, and after 0xED it stops at 0x9F, shutting out surrogates.
      const unsigned lo = lead == 0xE0 ? 0xA0 : 0x80, hi = lead == 0xED ? 0x9F : 0xBF;
      return in(byte(1), lo, hi) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(lead, 0xF0, 0xF4)) {
      // Likewise 0xF0 must reach at least U+10000, and 0xF4 must not pass U+10FFFF.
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
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600, written
      // below as F0 9F 98 80.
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
    // from_chars stops at the first character that is no hex digit, so 12G4 leaves end short of p_
    // + 4 and fails.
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
#if !BA_DOUBLES_FROM_CHARS
  bool pointDecimals_;  // strtod reads "1.5" as the library does
#endif
};

}  // namespace

bool ReadWellFormedJson(std::string_view text, Json& out) { return DirectReader(text).Document(out); }

}  // namespace eng
