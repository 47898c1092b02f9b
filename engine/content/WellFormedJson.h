#pragma once
#include <string_view>

#include "engine/content/Fields.h"

namespace eng {

// Reads a well-formed document straight into `out`, the tree the library's parser would build.
// False at anything else: malformed text, a key given twice, a number a double cannot hold, an
// integer beyond 64 bits, nesting past kMaxJsonDepth, a byte-order mark; the library's locating
// parser then reads the text again and says what and where the fault is (ParseContentJson).
// Content is read at every start, and that parser, fed through its locating iterator, costs
// several times as much.
bool ReadWellFormedJson(std::string_view text, Json& out);

}  // namespace eng
