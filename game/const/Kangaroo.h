/*
 * String constants for the kangaroo; JUMP holds "animation" and FALL holds "nga", so the names
 * don't predict the values.
 */
#pragma once
#include <string_view>

namespace Const {

struct Kangaroo {
  static constexpr std::string_view JUMP = "animation";
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view FALL = "nga";
};

}  // namespace Const
