/*
 * Four fixed strings that keep EAT and CHEW apart; CHEW alone is worded differently from its
 * constant.
 */
#pragma once
#include <string_view>

namespace Const {

struct Carnivorous {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view EAT = "eat";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view CHEW = "nhai";
};

}  // namespace Const
