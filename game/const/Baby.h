/*
 * Three fixed strings; those of CRAWL and DROP_CHAIN cannot be derived from the constants.
 */
#pragma once
#include <string_view>

namespace Const {

struct Baby {
  static constexpr std::string_view CRAWL = "bo";
  static constexpr std::string_view DROP_CHAIN = "tha xich";
  static constexpr std::string_view IDLE = "idle";
};

}  // namespace Const
