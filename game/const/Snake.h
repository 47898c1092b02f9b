/*
 * Two string constants for the snake; "swim" is also a prefix of "swim water".
 */
#pragma once
#include <string_view>

namespace Const {

struct Snake {
  static constexpr std::string_view SWIM = "swim";
  static constexpr std::string_view SWIM_WATER = "swim water";
};

}  // namespace Const
