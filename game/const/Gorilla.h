/*
 * Compile-time string constants for the gorilla, usable without creating an object; "Hit" alone
 * starts with a capital letter.
 */
#pragma once
#include <string_view>

namespace Const {

struct Gorilla {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view CLIMB = "climb";
  static constexpr std::string_view SHOUT = "shout";
  static constexpr std::string_view HIT = "Hit";
  static constexpr std::string_view ELECTRIC = "electric";
};

}  // namespace Const
