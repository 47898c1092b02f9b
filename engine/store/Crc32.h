#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// CRC-32 (IEEE): finds every single flipped bit and every burst of up to 32.
uint32_t Crc32(std::string_view text);
// The same as eight lower-case hex digits, as the store's files carry it.
std::string Crc32Hex(std::string_view text);

}  // namespace eng
