/*
 * Three fixed strings; DOCILE is the one worded differently from its constant.
 */
#pragma once
#include <string_view>

namespace Const {

struct DogBull {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view DOCILE = "ngoan";
};

}  // namespace Const
