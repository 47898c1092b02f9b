/*
 * Three fixed strings, each the lower-case form of its constant's name.
 */
#pragma once
#include <string_view>

namespace Const {

struct Bear {
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view IDLE = "idle";
};

}  // namespace Const
