/*
 * String constants for the monkey. JUMP1 to JUMP3 hold "step 1" to "step 3" and BE_FIRED holds "bi
 * duoi"; some values contain spaces, while "dieblack" and "dieblack2" have none.
 */
#pragma once
#include <string_view>

namespace Const {

struct Monkey {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view EAT_APPLE = "eat apple";
  static constexpr std::string_view JUMP1 = "step 1";
  static constexpr std::string_view JUMP2 = "step 2";
  static constexpr std::string_view JUMP3 = "step 3";
  static constexpr std::string_view BE_FIRED = "bi duoi";
  static constexpr std::string_view TURN = "turn";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view DIE_BLACK = "dieblack";
  static constexpr std::string_view DIE_BLACK2 = "dieblack2";
};

}  // namespace Const
