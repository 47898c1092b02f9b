/*
 * Fixed strings for Boy3; WALK and WALK_AWAY are separate entries, and multi-word values use a
 * blank where the constants use an underscore.
 */
#pragma once
#include <string_view>

namespace Const {

struct Boy3 {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view KISS = "kiss";
  static constexpr std::string_view LIKE_CAT = "like cat";
  static constexpr std::string_view FOLLOW_CAT = "theo meo";
  static constexpr std::string_view WALK = "walk";
  static constexpr std::string_view WALK_AWAY = "bo di";
};

}  // namespace Const
