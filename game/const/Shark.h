/*
 * Three string constants for the shark, all their names in lower case.
 */
#pragma once
#include <string_view>

namespace Const {

struct Shark {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view AFRAID = "afraid";
};

}  // namespace Const
