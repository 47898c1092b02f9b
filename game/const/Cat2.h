/*
 * Fixed strings for Cat2, where a blank precedes the number in "run 2" and "success 2" although
 * RUN2 and SUCCESS2 have none. IDLE_FLASH and WALK_FLASH also use blanks.
 */
#pragma once
#include <string_view>

namespace Const {

struct Cat2 {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view AFRAID = "afraid";
  static constexpr std::string_view RUN = "run";
  static constexpr std::string_view RUN2 = "run 2";
  static constexpr std::string_view SUCCESS = "success";
  static constexpr std::string_view SUCCESS2 = "success 2";
  static constexpr std::string_view IDLE_FLASH = "idle flash";
  static constexpr std::string_view WALK_FLASH = "walk flash";
};

}  // namespace Const
