/*
 * Fixed strings for Boss, all in folder "1" except ANI, which has no folder part. The folder
 * belongs to the value, so "attack" alone is a different string.
 */
#pragma once
#include <string_view>

namespace Const {

struct Boss {
  static constexpr std::string_view ANI = "BossAni";
  static constexpr std::string_view ATTACK = "1/attack";
  static constexpr std::string_view IDLE = "1/idle";
  static constexpr std::string_view RUN = "1/run";
  static constexpr std::string_view STUCKED = "1/bi cho can";
  static constexpr std::string_view GET_FIRE = "1/co gai duoi";
  static constexpr std::string_view RUN_OUT = "1/so chay";
  static constexpr std::string_view WALK = "1/walk";
};

}  // namespace Const
