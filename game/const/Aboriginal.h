/*
 * Fixed strings for Aboriginal, where WIN stands for "success" and two other values also differ
 * from their constants.
 */
#pragma once
#include <string_view>

namespace Const {

struct Aboriginal {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view THROW_MONKEY = "nem khi";
  static constexpr std::string_view PREVENT = "can duong";
  static constexpr std::string_view WIN = "success";
};

}  // namespace Const
