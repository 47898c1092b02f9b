/*
 * Fixed strings for Girl; IDLE and WALK match their constants in lower case, while CHASE, CARESS
 * and SURPRISE are worded differently.
 */
#pragma once
#include <string_view>

namespace Const {

struct Girl {
  static constexpr std::string_view CHASE = "duoi chu";
  static constexpr std::string_view CARESS = "vuot ve";
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view WALK = "walk";
  static constexpr std::string_view SURPRISE = "bat ngo";
};

}  // namespace Const
