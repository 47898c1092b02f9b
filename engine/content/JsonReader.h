#pragma once
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

namespace eng {

// Deepest nesting of objects and arrays a content file may use: deeper files are surely broken,
// and building them would recurse without bound.
constexpr int kMaxJsonDepth = 256;

// Parses a content file's text. Every fault is a ContentError naming `file` and the JSON pointer
// of the value at fault: a syntax error, a number beyond a double's range, nesting deeper than
// kMaxJsonDepth. Linear in the size of the text.
Json ParseContentJson(std::string_view text, const std::string& file);

}  // namespace eng
