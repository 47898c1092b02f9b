/*
 * Fixed strings for Doctor whose spelling follows no single pattern, so a value cannot be built
 * from its constant. "worry 1" and "run afraid" contain blanks, "idlemachine" and "runmachine" are
 * joined, and "Catch" alone starts with a capital letter.
 */
#pragma once
#include <string_view>

namespace Const {

struct Doctor {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view RESEARCH = "research";
  static constexpr std::string_view SHOUT = "shout";
  static constexpr std::string_view WALK = "walk";
  static constexpr std::string_view WORRY1 = "worry 1";
  static constexpr std::string_view WORRY2 = "worry 2";
  static constexpr std::string_view IDLE_MACHINE = "idlemachine";
  static constexpr std::string_view RUN_MACHINE = "runmachine";
  static constexpr std::string_view AFRAID = "afraid";
  static constexpr std::string_view FLY = "fly";
  static constexpr std::string_view RUN_AFRAID = "run afraid";
  static constexpr std::string_view CATCH = "Catch";
  static constexpr std::string_view DIE_FIRE = "die fire";
};

}  // namespace Const
