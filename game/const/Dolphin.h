/*
 * Fixed strings for Dolphin; AFRAID, DIE and SWIM match their constants in lower case, while
 * MOVE_UP and CRAZY do not.
 */
#pragma once
#include <string_view>

namespace Const {

struct Dolphin {
  static constexpr std::string_view AFRAID = "afraid";
  static constexpr std::string_view MOVE_UP = "chui len";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view SWIM = "swim";
  static constexpr std::string_view CRAZY = "tuc gian";
};

}  // namespace Const
