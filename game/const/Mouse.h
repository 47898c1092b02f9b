/*
 * String constants for the mouse; all the values are the constants' names in lower case, with no
 * spaces or numbers.
 */
#pragma once
#include <string_view>

namespace Const {

struct Mouse {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view WALK = "walk";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view CHOKE = "choke";
  static constexpr std::string_view JUMP = "jump";
};

}  // namespace Const
