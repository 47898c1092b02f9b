/*
 * String constants for the rhino; the first death is plain "die", and only the second carries a
 * number.
 */
#pragma once
#include <string_view>

namespace Const {

struct Rhino {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view DIE2 = "die2";
};

}  // namespace Const
