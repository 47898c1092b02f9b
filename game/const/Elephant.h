/*
 * Fixed strings for Elephant; FALL and CRAWL are in folder "10", while the other three have no
 * folder part.
 */
#pragma once
#include <string_view>

namespace Const {

struct Elephant {
  static constexpr std::string_view FALL = "10/nga";
  static constexpr std::string_view CRAWL = "10/keo len";
  static constexpr std::string_view TREE = "tree";
  static constexpr std::string_view ELECTRIC = "eletric";
  static constexpr std::string_view DIE = "die";
};

}  // namespace Const
