/*
 * EAT stands for the generic string "animation", which says nothing about eating.
 */
#pragma once
#include <string_view>

namespace Const {

struct Giraffe {
  static constexpr std::string_view EAT = "animation";
};

}  // namespace Const
