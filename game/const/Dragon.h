/*
 * Four fixed strings that keep FIRE and FIRE2 apart; "fire2" has no blank before the number.
 */
#pragma once
#include <string_view>

namespace Const {

struct Dragon {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view WALK = "walk";
  static constexpr std::string_view FIRE = "fire";
  static constexpr std::string_view FIRE2 = "fire2";
};

}  // namespace Const
