/*
 * Four fixed strings, each the lower-case form of its constant, with no folder part.
 */
#pragma once
#include <string_view>

namespace Const {

struct Chicken {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view EAT = "eat";
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view WALK = "walk";
};

}  // namespace Const
