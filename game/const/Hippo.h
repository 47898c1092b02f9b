/*
 * Holds the hippo's single string constant, the general word "animation".
 */
#pragma once
#include <string_view>

namespace Const {

struct Hippo {
  static constexpr std::string_view ANIMATION = "animation";
};

}  // namespace Const
