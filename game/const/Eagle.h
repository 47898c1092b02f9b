/*
 * Fixed strings for Eagle; OUT is the one value that is not its constant in lower case.
 */
#pragma once
#include <string_view>

namespace Const {

struct Eagle {
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view FLY = "fly";
  static constexpr std::string_view OUT = "quat";
  static constexpr std::string_view DIE = "die";
};

}  // namespace Const
