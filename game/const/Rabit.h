/*
 * String constants for the rabbit; AFRAID holds "bi cay an", while the other values are their
 * names in lower case.
 */
#pragma once
#include <string_view>

namespace Const {

struct Rabit {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view AFRAID = "bi cay an";
  static constexpr std::string_view EAT = "eat";
  static constexpr std::string_view RUN = "run";
  static constexpr std::string_view TREE = "tree";
  static constexpr std::string_view RUN2 = "run2";
};

}  // namespace Const
