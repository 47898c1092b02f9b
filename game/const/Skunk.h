/*
 * String constants for the skunk; DIE holds "quat thoi", unlike its name.
 */
#pragma once
#include <string_view>

namespace Const {

struct Skunk {
  static constexpr std::string_view DIE = "quat thoi";
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view DEFLATE = "deflate";
};

}  // namespace Const
