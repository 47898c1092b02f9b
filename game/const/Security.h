/*
 * String constants for the security character; CRAZY holds "phat hien cho" and PRUNING "tia cay",
 * so look up the value, not the name.
 */
#pragma once
#include <string_view>

namespace Const {

struct Security {
  static constexpr std::string_view CRAZY = "phat hien cho";
  static constexpr std::string_view PRUNING = "tia cay";
  static constexpr std::string_view WALK = "walk";
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view AFRAID = "afraid";
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view SHOOT = "shoot";
  static constexpr std::string_view RUN_AFRAID = "run afraid";
  // Differs from ELECTRIC2 only in its capital letter, so a comparison that ignores case would
  // merge the two.
  static constexpr std::string_view ELECTRIC = "Electric";
  static constexpr std::string_view NET = "net";
  static constexpr std::string_view ELECTRIC2 = "electric";
  static constexpr std::string_view FLY = "fly";
  static constexpr std::string_view RUN = "run";
};

}  // namespace Const
