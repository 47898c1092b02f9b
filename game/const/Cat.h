/*
 * SAY_HI stands for "idle", so there is no separate IDLE constant.
 */
#pragma once
#include <string_view>

namespace Const {

struct Cat {
  static constexpr std::string_view SAY_HI = "idle";
  static constexpr std::string_view JUMP = "jump";
};

}  // namespace Const
