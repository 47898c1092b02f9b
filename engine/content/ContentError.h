#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {

// A content file that cannot be used: names the file, the JSON pointer of the field, and why.
struct ContentError : std::runtime_error {
  ContentError(std::string file, std::string pointer, std::string message)
      : std::runtime_error(file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message),
        file(std::move(file)),
        pointer(std::move(pointer)),
        message(std::move(message)) {}
  std::string file, pointer, message;
};

// A content file that is not there, as opposed to one that is there and broken: a reference that
// names it reports the fault at the reference instead.
struct MissingContentFile : ContentError {
  using ContentError::ContentError;
};

// Appends "/" and one reference token, escaped as JSON pointers escape it. In place: binding
// extends the pointer for every field it reads.
inline void AppendPointerToken(std::string& pointer, std::string_view token) {
  pointer += '/';
  for (size_t from = 0;;) {
    const size_t at = token.find_first_of("~/", from);
    pointer.append(token.substr(from, at - from));
    if (at == std::string_view::npos) return;
    pointer += token[at] == '~' ? "~0" : "~1";
    from = at + 1;
  }
}

}  // namespace eng
