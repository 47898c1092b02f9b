/*
 * String constants for the tiger, all their names in lower case, including "electric" with a small
 * first letter.
 */
#pragma once
#include <string_view>

namespace Const {

struct Tiger {
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view ELECTRIC = "electric";
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view RUN = "run";
  static constexpr std::string_view DIE = "die";
};

}  // namespace Const
