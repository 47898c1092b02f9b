/*
 * Falling has two separate strings, FALL and FALL_EARTH, and neither is spelled like its constant.
 */
#pragma once
#include <string_view>

namespace Const {

struct Bird {
  static constexpr std::string_view FLY = "fly";
  static constexpr std::string_view FALL = "roi";
  static constexpr std::string_view FALL_EARTH = "cham dat";
  static constexpr std::string_view DIE = "die";
};

}  // namespace Const
