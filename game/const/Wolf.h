/*
 * String constants for the wolf, with a nested set for map 2; WALK exists only there, as
 * Const::Wolf::M2::WALK, and BEING_EATEN holds "bi an thit".
 */
#pragma once
#include <string_view>

namespace Const {

struct Wolf {
  static constexpr std::string_view IDLE = "idle";
  static constexpr std::string_view ATTACK = "attack";
  static constexpr std::string_view BEING_EATEN = "bi an thit";
  static constexpr std::string_view RUN = "run";

  // The wolf's animations for map 2.
  struct M2 {
    static constexpr std::string_view SMELL = "ngui";
    static constexpr std::string_view WALK = "walk";
  };
};

}  // namespace Const
