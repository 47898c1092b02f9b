/*
 * Two fixed strings, of which CRY is worded differently from its constant.
 */
#pragma once
#include <string_view>

namespace Const {

struct BabeCar {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view CRY = "be khoc";
};

}  // namespace Const
