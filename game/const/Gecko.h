/*
 * Three fixed strings in which a blank replaces each underscore of the constant.
 */
#pragma once
#include <string_view>

namespace Const {

struct Gecko {
  static constexpr std::string_view FADE_OUT = "fade out";
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view IDLE_OUT = "idle out";
};

}  // namespace Const
