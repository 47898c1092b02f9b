/*
 * String constants for the pangolin; the deaths are "die1" and "die2", with no plain "die".
 */
#pragma once
#include <string_view>

namespace Const {

struct Pangolin {
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view DIE1 = "die1";
  static constexpr std::string_view DIE2 = "die2";
  static constexpr std::string_view IDLE = "idle";
};

}  // namespace Const
