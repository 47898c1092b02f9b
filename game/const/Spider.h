/*
 * String constants for the spider; "shoot silk" has a space where its name has an underscore.
 */
#pragma once
#include <string_view>

namespace Const {

struct Spider {
  static constexpr std::string_view CREEP = "creep";
  static constexpr std::string_view SHOOT_SILK = "shoot silk";
  static constexpr std::string_view ATTACK = "attack";
};

}  // namespace Const
