/*
 * Fixed strings for Dino, each the lower-case form of its constant; DIE and DIE2 are separate
 * entries, and "die2" has no blank before its number.
 */
#pragma once
#include <string_view>

namespace Const {

struct Dino {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view WALK = "walk";
  static constexpr std::string_view STAMP = "stamp";
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view DIE2 = "die2";
  static constexpr std::string_view LASH = "lash";
};

}  // namespace Const
