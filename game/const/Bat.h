/*
 * Both strings are simply the lower-case form of their constants.
 */
#pragma once
#include <string_view>

namespace Const {

struct Bat {
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view FLY = "fly";
};

}  // namespace Const
