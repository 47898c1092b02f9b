#pragma once
#include <stdexcept>
#include <string>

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

// JSON pointer escaping of one reference token.
inline std::string EscapePointerToken(std::string_view token) {
  std::string out;
  for (char c : token) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace eng
