/*
 * Computes a text's checksum byte by byte through a 256-entry table, which the first call builds
 * and later calls share.
 */
#include "engine/store/Crc32.h"

#include <array>
#include <cstdio>

namespace eng {

uint32_t Crc32(std::string_view text) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : text) crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string Crc32Hex(std::string_view text) {
  // Eight digits and the terminating zero; the padding keeps the width fixed, so 0x1a2b gives
  // "00001a2b".
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(Crc32(text)));
  return hex;
}

}  // namespace eng
