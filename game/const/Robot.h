/*
 * String constants for the robot, all their names in lower case; "idle" and "idle2" are separate
 * values, so neither stands in for the other.
 */
#pragma once
#include <string_view>

namespace Const {

struct Robot {
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view IDLE2 = "idle2";
  static constexpr std::string_view SHOOT = "shoot";
  static constexpr std::string_view SUDDEN = "sudden";
  static constexpr std::string_view WALK = "walk";
  static constexpr std::string_view DIE = "die";
};

}  // namespace Const
