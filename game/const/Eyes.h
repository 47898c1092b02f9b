/*
 * Maps IDLE to "eye1" and ATTACK to "eye2", so the number selects the state.
 */
#pragma once
#include <string_view>

namespace Const {

struct Eyes {
  static constexpr std::string_view IDLE = "eye1";
  static constexpr std::string_view ATTACK = "eye2";
};

}  // namespace Const
