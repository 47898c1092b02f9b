/*
 * Two string constants for the whale, "idle" and its numbered variant "idle2".
 */
#pragma once
#include <string_view>

namespace Const {

struct Whale {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view IDLE2 = "idle2";
};

}  // namespace Const
