/*
 * Fixed strings for Cheetah; FALL is the one whose value is not its lower-case name.
 */
#pragma once
#include <string_view>

namespace Const {

struct Cheetah {
  static constexpr std::string_view JUMP = "jump";
  static constexpr std::string_view FALL = "roi";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view ATTACK = "attack";
};

}  // namespace Const
