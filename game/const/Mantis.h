/*
 * String constants for the mantis. CUT_ROPE holds "success", and the numbered hits are separate
 * constants, with no array to index by number.
 */
#pragma once
#include <string_view>

namespace Const {

struct Mantis {
  static constexpr std::string_view CUT_ROPE = "success";
  static constexpr std::string_view HIT1 = "hit1";
  static constexpr std::string_view HIT2 = "hit2";
  static constexpr std::string_view HIT3 = "hit3";
  static constexpr std::string_view HIT4 = "hit4";
  static constexpr std::string_view HIT5 = "hit5";
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view IDLE2 = "idle2";
};

}  // namespace Const
