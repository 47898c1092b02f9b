/*
 * Two fixed strings, spelled like their constants in lower case.
 */
#pragma once
#include <string_view>

namespace Const {

struct FireFly {
  static constexpr std::string_view DIE = "die";
  static constexpr std::string_view FLY = "fly";
};

}  // namespace Const
