/*
 * Three fixed strings, all inside the folder "Arc 1", whose blank is part of each value.
 */
#pragma once
#include <string_view>

namespace Const {

struct Corcodie {
  static constexpr std::string_view EAT_MEAT = "Arc 1/an mieng thit";
  static constexpr std::string_view GROW_UP = "Arc 1/ngoi len";
  static constexpr std::string_view BITE = "Arc 1/tap";
};

}  // namespace Const
