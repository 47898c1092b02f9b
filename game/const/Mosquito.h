/*
 * Two string constants for the mosquito, both their names in lower case.
 */
#pragma once
#include <string_view>

namespace Const {

struct Mosquito {
  static constexpr std::string_view FLY = "fly";
  static constexpr std::string_view DIE = "die";
};

}  // namespace Const
