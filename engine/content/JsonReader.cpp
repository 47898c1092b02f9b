#include "engine/content/JsonReader.h"

#include <vector>

#include "engine/content/ContentError.h"

namespace eng {

namespace {

// The library's own document builder, plus the place in the document for error messages.
class LocatingSax {
 public:
  LocatingSax(Json& root, const std::string& file) : dom_(root), file_(file) {}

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
    levels_.back().key = k;
    levels_.back().inValue = true;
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
    bool array;
    size_t count = 0;  // elements begun so far (arrays)
    std::string key;   // the last key read (objects)
    bool inValue = false;  // that key's value is not yet complete
  };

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
    levels_.push_back({array});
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
        if (!innermost || l.inValue) out += "/" + EscapePointerToken(l.key);
      } else {
        const size_t at = pending && innermost ? l.count : l.count - 1;
        if (pending || l.count > 0) out += "/" + std::to_string(at);
      }
    }
    return out;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  const std::string& file_;
  std::vector<Level> levels_;
};

}  // namespace

Json ParseContentJson(std::string_view text, const std::string& file) {
  Json root;
  LocatingSax sax(root, file);
  Json::sax_parse(text.begin(), text.end(), &sax);
  return root;
}

}  // namespace eng
