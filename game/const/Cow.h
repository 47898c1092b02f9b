/*
 * Fixed strings for Cow; "butt2" is written without a blank, unlike numbered values such as Cat2's
 * "run 2".
 */
#pragma once
#include <string_view>

namespace Const {

struct Cow {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view BUTT = "butt";
  static constexpr std::string_view BUTT2 = "butt2";
  static constexpr std::string_view CRAZY = "crazy";
};

}  // namespace Const
