/*
 * Holds the wood bridge's single constant; BREAK has the value "animation".
 */
#pragma once
#include <string_view>

namespace Const {

struct WoodBridge {
  static constexpr std::string_view BREAK = "animation";
};

}  // namespace Const
