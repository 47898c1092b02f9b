#pragma once
#include <cstdint>
#include <filesystem>

namespace eng {

// Writes 8-bit RGBA rows (top row first, `pitch` bytes apart) as a PNG file. The rows are
// deflated in a few bands at once, each on its own thread, and the bands joined into one zlib
// stream, which roughly halves the time a full design screen takes on two cores. Throws
// std::runtime_error naming the file when it cannot be written.
void WritePng(const std::filesystem::path& file, const uint8_t* rgba, int width, int height, int pitch);

}  // namespace eng
