#include "engine/content/JsonReader.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/WellFormedJson.h"

namespace eng {

namespace {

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
  if (ReadWellFormedJson(text, root)) return root;
  root = Json();
  const char* reached = text.data();
  LocatingSax sax(root, file, text, reached);
  Json::sax_parse(TrackedIterator(text.data(), &reached), TrackedIterator(text.data() + text.size(), &reached), &sax);
  return root;
}

}  // namespace eng
