/*
 * Pairs ANIM1 and ANIM2 with the lower-case strings of the same spelling.
 */
#pragma once
#include <string_view>

namespace Const {

struct Airplane {
  static constexpr std::string_view ANIM1 = "anim1";
  static constexpr std::string_view ANIM2 = "anim2";
};

}  // namespace Const
