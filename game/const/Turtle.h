/*
 * String constants for the turtle; RING holds "rung", while the other values match their names in
 * lower case.
 */
#pragma once
#include <string_view>

namespace Const {

struct Turtle {
  static constexpr std::string_view BREAK = "break";
  static constexpr std::string_view GATHER = "gather";
  static constexpr std::string_view RING = "rung";
  static constexpr std::string_view DIE = "die";
};

}  // namespace Const
