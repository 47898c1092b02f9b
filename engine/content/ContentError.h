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
  size_t from = 0;
  for (size_t i = 0; i < token.size(); ++i) {
    if (token[i] != '~' && token[i] != '/') continue;
    pointer.append(token.data() + from, i - from);
    pointer += token[i] == '~' ? "~0" : "~1";
    from = i + 1;
  }
  pointer.append(token.data() + from, token.size() - from);
}

}  // namespace eng
