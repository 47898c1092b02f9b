/*
 * Holds the single string constant of Squiltel, its name in lower case.
 */
#pragma once
#include <string_view>

namespace Const {

struct Squiltel {
  static constexpr std::string_view FLY = "fly";
};

}  // namespace Const
