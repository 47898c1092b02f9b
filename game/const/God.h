/*
 * Two fixed strings, each its constant's name in lower case.
 */
#pragma once
#include <string_view>

namespace Const {

struct God {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view ATTACK = "attack";
};

}  // namespace Const
